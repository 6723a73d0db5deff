// The messages of a Chắn table, its stages and the kinds of turn.
#pragma once

enum ChanMessageType : int {
    MT_CHAN_SET_TURN = 1200,
    MT_CHAN_SET_CARD = 1201,
    MT_REQUEST_CHAN_PUT_CARD = 1202,
    MT_REQUEST_CHAN_PICK_CARD = 1203,
    MT_REQUEST_CHAN_EAT_CARD = 1204,
    MT_REQUEST_CHAN_CHIU_CARD = 1205,
    MT_CHAN_CHIU_CARD = 1206,
    MT_CHAN_PUT_CARD = 1207,
    MT_CHAN_PICK_CARD = 1208,
    MT_CHAN_EAT_CARD = 1209,
    MT_CHAN_UNDER_CARD = 1210,
    MT_REQUEST_CHAN_UNDER_CARD = 1211,
    MT_REQUEST_CHAN_U = 1212,
    MT_CHAN_U = 1213,
    MT_REQUEST_CHAN_XUONG = 1214,
    MT_CHAN_XUONG = 1215,
    MT_CHAN_RESULT = 1216,
    MT_CHAN_ARRANGE_CARD = 1217,
    MT_REQUEST_CHAN_ARRANGE = 1218,
    MT_CHAN_BO_U = 1220,
    MT_CHAN_DISTRIBUTE_INFO = 1311,
    MT_CHAN_CHON_NOC = 1312,  // both ways
    MT_CHAN_BOC_CAI = 1313,   // both ways
    MT_UPDATE_CARD_COUNT = 1314,
};

namespace chan {

// In the order of a round.
inline constexpr int kStageRitual = 2;
inline constexpr int kStageArranging = 7;
inline constexpr int kStagePlaying = 4;
inline constexpr int kStageClaims = 8;
inline constexpr int kStageDeclaring = 9;

// The piles of the ritual are numbered from 1.
inline constexpr int kPileCount = 5;

enum class TurnKind {
    kNone = -1,
    kEatOrDraw = 1253,  // the card on offer is the last in front of the previous player
    kDiscard = 1255,
    kEatOrPass = 1256,  // it is the one that the player has just drawn
};

// Whose front row an eaten card came from.
enum class EatSource { kPreviousPlayer = 1, kOwnRow = 2 };

// A chíu of any other kind breaks up a pair that someone has just eaten.
inline constexpr int kChiuFromFrontRow = 0;

// What a player who claimed the win pays for.
enum class FalseWin { kDeclaration = 0, kPlay = 1 };

}  // namespace chan
