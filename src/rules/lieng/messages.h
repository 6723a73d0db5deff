// The messages of a Liêng table, and the stages that it adds to those of every betting game.
#pragma once

enum LiengMessageType : int {
    MT_LIENG_SET_CARD = 1500,
    MT_LIENG_SET_CARD_CONTINUE = 1501,
    MT_LIENG_OPEN_CARD = 1502,
    MT_LIENG_CALL_BET = 1503,
    MT_LIENG_CLOSE = 1504,
    MT_LIENG_GAME_RESULT = 1505,
    MT_REQUEST_LIENG_OPEN_CARD = 1506,
    MT_LIENG_SET_TURN = 1507,
    MT_LIENG_SET_GOLD_BET = 1508,
    MT_REQUEST_LIENG_CALL_BET = 1509,
    MT_LIENG_BUY_CARD = 1510,
    MT_REQUEST_LIENG_BUY_CARD = 1511,
    MT_LIENG_BUY_CARD_INFOR = 1512,
};

namespace lieng {

inline constexpr int kStageSqueezing = 3;
// Mua bài: after a tie, those who are out may pay to be dealt in again.
inline constexpr int kStageBuyingIn = 8;

}  // namespace lieng
