#include "core/messages/packet_handler.h"
#include "rules/bacay/game.h"
#include "rules/maubinh/game.h"
#include "rules/phom/game.h"
#include "rules/sam/game.h"
#include "rules/tienlen/game.h"

std::unique_ptr<CGameLogic> CPacketHandler::CreateLogic(GameId game) {
    switch (game) {
        case GameId::kTienLen: return std::make_unique<CGameTLMN>();
        case GameId::kBaCay: return std::make_unique<CBaCayGame>();
        case GameId::kMauBinh: return std::make_unique<CBinhGame>();
        case GameId::kSam: return std::make_unique<CGameSam>();
        case GameId::kPhom: return std::make_unique<CPhomGame>();
        default: return nullptr;
    }
}
