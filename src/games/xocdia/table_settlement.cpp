// Where the chips fly: as the bets come in, and in the four steps that follow the opening of the bowl.

#include "core/services/sound.h"
#include "games/xocdia/game.h"
#include "games/xocdia/table.h"
#include "tables/shared/seat.h"

using namespace xocdia;
using platform::Vec2;

namespace {

constexpr float kStepSeconds = 1;
constexpr Vec2 kHousePos{568, 510};  // stands in for a banker

// One sound covers a whole step, however many chips move in it, and a step that moves none stays
// silent.
void PlayChipsIf(bool moved) {
    if (moved) CSound::PlaySound("sound/GetNcoin.mp3");
}

}  // namespace

void CGrXocDia::AddPhinhClientBet(const CGameClient& player, double amount, std::optional<Door> door) {
    CSound::PlaySound("sound/coindrop.mp3");
    // A bet without a door is heard, but puts no chip on the table.
    if (!door) return;
    const CXocDiaGame& game = *Game();
    // The chip is the one whose value times the table's bet is exactly the amount. At a bet of
    // 100, an amount of 500 needs a chip value of 5; when no value fits, no chip is placed.
    for (const int value : kChipValues) {
        if (amount == value * game.bet) return chips_.Bet(game.SeatOf(player), value, *door);
    }
}

void CGrXocDia::AddPhinhClientBetGapDoi(const CGameClient& player) {
    PlayChipsIf(chips_.Double(Game()->SeatOf(player)));
}

void CGrXocDia::UpdatePhinhHuyCuoc(const CGameClient& player) {
    PlayChipsIf(chips_.Cancel(Game()->SeatOf(player)));
}

void CGrXocDia::DisownPhinh(const CGameClient& player) {
    chips_.Disown(Game()->SeatOf(player));
}

void CGrXocDia::ScheduleStep(Step step) {
    step_ = step;
    stepTimer_.Start(kStepSeconds);
}

// Each step schedules the next even if nothing moved, so the pace does not depend on the bets. The
// results step schedules nothing, and so ends the chain.
void CGrXocDia::RunStep(CXocDiaGame& game) {
    switch (step_) {
        case Step::kCollect: PlayChipsIf(FlyPhinhResultStage0(game)); return ScheduleStep(Step::kPay);
        case Step::kPay: PlayChipsIf(FlyPhinhResultStage1(game)); return ScheduleStep(Step::kHome);
        case Step::kHome: PlayChipsIf(chips_.SendAllHome()); return ScheduleStep(Step::kResults);
        case Step::kResults: return UpdateInGameResultAll(game);
    }
}

// Who takes or pays the stakes on the door. Nobody does for a sold door without a buyer at the table.
std::optional<Vec2> CGrXocDia::CounterpartyPos(CXocDiaGame& game, Door door) const {
    const CXocDiaClient* banker = game.XocDiaGetBanker();
    // Without a banker the house stands behind every door, so a sold door is not looked at.
    if (!banker) return kHousePos;
    const CGameClient* holder = banker->client;
    // An empty SoldDoor equals no door, which leaves the banker as the holder.
    if (door == game.SoldDoor()) holder = game.lastBuyer ? game.GetGameClientById(*game.lastBuyer) : nullptr;
    return holder ? std::optional(GetClientPos(game.SeatOf(*holder))) : std::nullopt;
}

bool CGrXocDia::FlyPhinhResultStage0(CXocDiaGame& game) {
    bool moved = false;
    // The refund needs a banker, because without one the house settles the door. CounterpartyPos
    // has no position for this same door, so the loop below leaves it out.
    if (const std::optional<Door> sold = game.SoldDoor(); sold && !game.lastBuyer && game.XocDiaGetBanker()) {
        game.ReturnStakes(*sold);
        ShowTotals(game.totals);
        if (game.me) UpdateXocDiaClientBet(*game.me);
        moved = chips_.Refund(*sold);
    }
    for (const Door door : kDoors) {
        const std::optional<Vec2> collector = CounterpartyPos(game, door);
        // Collect must run for each losing door. Written with a short-circuiting "or", the first
        // door that moved chips would keep the later ones from being collected.
        if (collector && !Wins(door, game.coins)) moved |= chips_.Collect(door, *collector);
    }
    return moved;
}

bool CGrXocDia::FlyPhinhResultStage1(CXocDiaGame& game) {
    bool moved = false;
    for (const Door door : kDoors) {
        const std::optional<Vec2> payer = CounterpartyPos(game, door);
        // Both stages ask Wins about the same coins, so a door with a counterparty is either
        // collected or paid, not both.
        if (payer && Wins(door, game.coins)) moved |= chips_.Pay(door, *payer);
    }
    return moved;
}

void CGrXocDia::UpdateInGameResultAll(const CXocDiaGame& game) {
    for (const CXocDiaClient& record : game.Records()) {
        if (!record.HasPlayer()) continue;
        UpdateInGameClient(*record.client);
        ShowClientResult(*record.client);
    }
}
