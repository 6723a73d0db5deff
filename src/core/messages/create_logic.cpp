#include "core/messages/packet_handler.h"
#include "core/state/game_logic.h"

std::unique_ptr<CGameLogic> CPacketHandler::CreateLogic(GameId game) {
    switch (game) {
        default: return nullptr;
    }
}
