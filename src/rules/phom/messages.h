// The messages of a Phỏm table, and the codes that they carry.
#pragma once

enum PhomMessageType : int {
    MT_TALA_GAME_RESULT = 601,
    MT_TALA_SET_CARD = 604,
    MT_TALA_SET_TURN = 605,
    MT_REQUEST_TALA_PUT_CARD = 607,
    MT_TALA_PUT_CARD = 608,
    MT_REQUEST_TALA_PICK_CARD = 609,
    MT_TALA_PICK_CARD = 610,
    MT_REQUEST_EAT_CARD = 611,
    MT_TALA_EAT_CARD = 612,
    MT_TALA_EAT_CHICKEN = 613,
    MT_TALA_MOVE_CARD_DOWN = 614,
    MT_REQUEST_TALA_DOWN_CARD = 615,
    MT_TALA_DOWN_GROUP = 616,
    MT_TALA_OPEN_CARD = 618,
    MT_REQUEST_TALA_CONTRIBUTE_CARD = 619,
    MT_CONTRIBUTE_CARD = 620,
};

namespace phom {

// What the turn holder may do. The values between the first two leave everything as it is.
enum class SubStage {
    kNoMove = 617,
    kDiscard = 622,
    kEatOrDraw = 623,
    kDraw = 624,
    kLayDown = 625,  // and send
};

// How a player comes out of a lay-down or of the round.
enum class Outcome {
    kU = 628,    // has laid down his whole hand
    kMom = 629,  // has laid down nothing
    kRanked = 630,
};

}  // namespace phom
