#include "core/messages/packet_handler.h"
#include "rules/tienlen/game.h"

std::unique_ptr<CGameLogic> CPacketHandler::CreateLogic(GameId game) {
    switch (game) {
        case GameId::kTienLen: return std::make_unique<CGameTLMN>();
        default: return nullptr;
    }
}
