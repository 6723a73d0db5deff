// Xì Tố is five-card stud. Each player is dealt two cards and shows one of them; then rounds of betting take
// turns with one more open card each, and the fifth is squeezed. The server ranks the hands.
//
// These are its messages, and the stages that it adds to those of every betting game.
#pragma once

enum XiToMessageType : int {
    MT_XITO_SET_CARD = 400,
    MT_XITO_SET_CARD_CONTINUE = 401,
    MT_XITO_OPEN_CARD = 402,
    MT_XITO_CALL_BET = 403,
    MT_XITO_CLOSE_CARD = 404,
    MT_XITO_GAME_RESULT = 405,
    MT_REQUEST_OPENT_CARD = 406,
    MT_XITO_SET_TURN = 407,
    MT_XITO_SET_GOLD_BET = 408,
    MT_REQUEST_XI_TO_CALL_BET = 409,
    MT_XITO_OPEN_CARD_CONTINUE = 410,
    MT_REQUEST_OPENT_CARD_CONTINUE = 411,
};

namespace xito {

inline constexpr int kStageChoosing = 3;
inline constexpr int kStageSqueezing = 11;

inline constexpr int kFirstCards = 2;
inline constexpr int kFullHand = 5;
inline constexpr int kLowestValue = 3;
inline constexpr int kValueAce = 14;

// Of the deals of one more card, the one with this number names no player to start from.
inline constexpr int kDealFromHost = 2;

// From the weakest to the strongest. The server may send other numbers too.
enum class HandType {
    kMauThau = 2,  // high card
    kDoi,          // pair
    kThu,          // two pairs
    kSamCo,        // three of a kind
    kSanh,         // straight
    kThung,        // flush
    kCuLu,         // full house
    kTuQuy,        // four of a kind
    kThungPhaSanh,
};

}  // namespace xito
