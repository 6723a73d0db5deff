// A card table with no game of its own, on the real screens.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/state/game_logic.h"
#include "core/state/global.h"
#include "platform/services/services.h"
#include "support/flow.h"
#include "tables/shared/card_holder.h"
#include "tables/shared/card_table.h"
#include "ui/gui.h"

// Indexed by seat, with the local player at 0. Seat 1, near the right edge, is the one whose cards
// go to its left in GetDistributePos.
inline constexpr std::array<platform::Vec2, 4> kPlainSeats{{{100, 80}, {1016, 390}, {568, 545}, {120, 390}}};

// Four players, with the local one on chair 0, so that chairs and seats agree.
class PlainGame : public CGameLogic {
public:
    static constexpr int kFirstUserId = 100;

    PlainGame() : CGameLogic(GameId::kTienLen) {
        // Chair 2, for example, gets user id 102. The clients must exist before me can point at
        // the one on chair 0.
        for (int chair = 0; chair < ChairCount(); ++chair)
            AddGameClient(chair)->userId = kFirstUserId + chair;
        me = GetGameClientByChair(0);
    }

    void OnReceive(CPacket&) override {}
    void SetGameStage(int, int) override {}
};

// The local player holds the thirteen spades, and the others thirteen hidden cards each.
class PlainTable : public CGrCardTable {
public:
    explicit PlainTable(platform::Node& parent)
        : CGrCardTable(parent, {.scene = "LayerGameTLMN.csb", .seats = kPlainSeats}) {
        // Every hand is sized first, because the next loop writes into hands[0] by index: value 1
        // lands at index 0 and value 13 at index 12.
        for (std::vector<CCard>& hand : hands) hand.resize(CGrCard::kRankCount);
        for (int value = 1; value <= CGrCard::kRankCount; ++value) hands[0][value - 1] = {value, kSuitBich};
    }

    using CGrCardTable::DealCards;

    // Shifts the value alone: with valueShift at 1, a 3 becomes a 4 of the same suit, and at 0 the
    // card stays as it is.
    CCard ToPoolCard(CCard card) const override { return {card.value + valueShift, card.suit}; }
    std::vector<CCard> GetHoldCards(const CGameClient& player) const override { return hands[player.chair]; }
    // Seat 0 spreads its cards by index. At another seat the whole hand shares one point, 108
    // units to the left of seat 1 or to the right of seats 2 and 3.
    platform::Vec2 GetDistributePos(int seat, int index) const override {
        if (seat == 0) return GetHandRowPos(index, static_cast<int>(hands[0].size()));
        return GetSeatCardPos(seat) + platform::Vec2{seat == 1 ? -108.f : 108.f, 0};
    }
    void OnFinishSetCard() override { ++dealsFinished; }

    bool TouchesFaceDownCards() const override { return touchesFaceDown; }
    void OnCardMove(CGrCard& card) override { card.OnMove(); }
    void OnCardUp(CGrCard& card) override { released.push_back(card.Card()); }

    std::array<std::vector<CCard>, 4> hands;
    int valueShift = 0;
    bool touchesFaceDown = false;
    int dealsFinished = 0;
    std::vector<CCard> released;

private:
    void ClearRound() override {}
};

class PlainTableTest : public Flow {
protected:
    // The table member is built before this body runs, but it is shown only once the logic is set.
    PlainTableTest() {
        CGlobal::Inst().SetLogic(std::make_unique<PlainGame>());
        CGui::Inst().ShowInGame();
        table.Show();
        CGui::Inst().ShowClients();
    }

    ~PlainTableTest() override { table.Hide(); }

    static CGrCardHolder& Cards() { return CGui::Inst().CardHolder(); }
    static CGameClient& Player(int chair) { return *CGlobal::Inst().Logic()->GetGameClientByChair(chair); }

    void RunFrames(int count) { Driver().Frames(count); }
    std::vector<std::string> Sounds() { return Services().TakeSounds(); }

    PlainTable table{CGui::Inst().Root()};
};
