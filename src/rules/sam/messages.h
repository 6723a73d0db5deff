// The messages of a Sâm table, and the stages that it adds to those of every table.
#pragma once

enum SamMessageType : int {
    MT_SAM_CLIENT_RESULT = 1100,  // named by the server; the table shows nothing of it
    MT_SAM_GAME_RESULT = 1101,
    MT_SAM_LEFT_TURN = 1102,
    MT_SAM_PUT_CARD = 1103,
    MT_SAM_REQUEST_LEFT_TURN = 1104,
    MT_SAM_REQUEST_PUT_CARD = 1105,
    MT_SAM_SET_CARD = 1106,
    MT_SAM_SET_TURN = 1107,
    MT_SAM_OPEN_CARD = 1108,
    MT_SAM_REQUEST_REGISTER = 1118,
    MT_SAM_REGISTER = 1119,
    MT_REQUEST_LEFT_SAM_REGISTER = 1124,
};

namespace sam {

// In the order of a round.
inline constexpr int kStageDealt = 2;
inline constexpr int kStageDeclaring = 6;
inline constexpr int kStagePlaying = 4;

// How the round's declaration turned out. In a result, a code follows all but the first.
enum class Declaration { kNone = -1, kFailed = 0, kSucceeded = 1 };

}  // namespace sam
