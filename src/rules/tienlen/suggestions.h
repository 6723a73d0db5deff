// The hint that a player gets on his turn.
#pragma once

#include "rules/shared/card_list.h"

namespace tienlen {

// Every card of the hand that is part of some play that beats the table; a card may be listed twice. On a
// free lead that is the whole hand. The hand is put in value order first, so its next layout shows it so.
CCardSet GetSuggestList(CCardSet& hand, const CCardSet& table);

}  // namespace tienlen
