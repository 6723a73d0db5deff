// The messages of a Tiến Lên table, and the stage that it adds to those of every table.
#pragma once

enum TLMNMessageType : int {
    MT_TLMN_SET_TURN = 501,
    MT_TLMN_SET_CARD = 502,
    MT_REQUEST_TLMN_PUT_CARD = 503,
    MT_TLMN_PUT_CARD = 504,
    MT_REQUEST_TLMN_LEFT_TURN = 505,
    MT_TLMN_LEFT_TURN = 506,
    MT_TLMN_GAME_RESULT = 508,
    MT_TLMN_OPEN_CARD = 509,
};

namespace tienlen {

inline constexpr int kStagePlaying = 4;

// Tới trắng: a hand that wins as it is dealt. The result names its kind by one of seven codes from this one
// up.
inline constexpr int kFirstInstantWinCode = 518;

}  // namespace tienlen
