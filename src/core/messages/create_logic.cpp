/*
 * Creates the logic object that matches a game's number and passes its ownership to the caller.
 * Each call makes a new object, so no state carries over from an earlier table.
 */
#include "core/messages/packet_handler.h"
#include "games/loto/game.h"
#include "games/xocdia/game.h"
#include "rules/bacay/game.h"
#include "rules/chan/game.h"
#include "rules/lieng/game.h"
#include "rules/maubinh/game.h"
#include "rules/phom/game.h"
#include "rules/sam/game.h"
#include "rules/tienlen/game.h"
#include "rules/xito/game.h"

std::unique_ptr<CGameLogic> CPacketHandler::CreateLogic(GameId game) {
    switch (game) {
        case GameId::kTienLen: return std::make_unique<CGameTLMN>();
        case GameId::kBaCay: return std::make_unique<CBaCayGame>();
        case GameId::kMauBinh: return std::make_unique<CBinhGame>();
        case GameId::kSam: return std::make_unique<CGameSam>();
        case GameId::kPhom: return std::make_unique<CPhomGame>();
        case GameId::kLieng: return std::make_unique<CLiengGame>();
        case GameId::kXiTo: return std::make_unique<CXiToGame>();
        case GameId::kLoto: return std::make_unique<CLotoGame>();
        case GameId::kXocDia: return std::make_unique<CXocDiaGame>();
        case GameId::kChan: return std::make_unique<CChanGame>();
        // GameId::kNone, and numbers without a logic class such as 7 or 9, give null. The caller
        // has to check for that before using the result.
        default: return nullptr;
    }
}
