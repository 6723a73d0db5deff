/*
 * Turns the move armed ahead into the bet to send; canCheck matters only to the two check toggles,
 * and kCheck without it yields none.
 */
#include "rules/lieng/automatic_play.h"

namespace lieng {

std::optional<BetCode> GetArmedMove(Toggle armed, bool canCheck) {
    switch (armed) {
        case Toggle::kFold: return BetCode::kFold;
        case Toggle::kCall:
        case Toggle::kCallAny: return BetCode::kCall;
        case Toggle::kCheck: return canCheck ? std::optional(BetCode::kCheck) : std::nullopt;
        case Toggle::kCheckOrFold: return canCheck ? BetCode::kCheck : BetCode::kFold;
        case Toggle::kNone: break;
    }
    return std::nullopt;
}

}  // namespace lieng
