// The move that a Liêng player can choose ahead, while he waits for his turn.
#pragma once

#include <optional>

#include "rules/shared/betting.h"

namespace lieng {

// At most one is armed.
enum class Toggle {
    kNone,
    kCheck,
    kCall,
    kCallAny,  // on every turn of the hand; the others serve once
    kFold,
    kCheckOrFold,
};

// None leaves the choice to the player.
std::optional<BetCode> GetArmedMove(Toggle armed, bool canCheck);

}  // namespace lieng
