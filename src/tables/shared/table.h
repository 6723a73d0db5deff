// What every table screen does alike: it places the seats and fills them, runs their timers and shows their
// results. A game's screen adds its buttons and pictures. Seats that the table lacks are ignored.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/scene/geometry.h"

namespace platform {
class Node;
class Widget;
}  // namespace platform

struct CGameClient;
class CGrClient;
class CGrInGameRanking;

// The fixed points of a table, in design points.
struct TableLayout {
    std::string_view scene;
    std::span<const platform::Vec2> seats;  // a constant of the game; seat 0 is the local player's
    platform::Vec2 viewerLabel = {1056, 30};
    // Whether the table shows the shared ranking in tournament mode.
    bool ranked = false;
};

class CGrTable {
public:
    CGrTable(const CGrTable&) = delete;
    CGrTable& operator=(const CGrTable&) = delete;
    virtual ~CGrTable() = default;

    virtual void Show();
    virtual void Hide();
    // On entering and on leaving: empties the seats and clears the round.
    virtual void Clear();
    // Before a new round: clears the last one and keeps the players.
    virtual void Reset();
    virtual void OnFrame(float /*dt*/) {}

    // Fills the player's seat, and empties those whose chairs are free.
    virtual void UpdateInGameClient(const CGameClient& player);
    virtual void HideInGameClient(int seat);
    // With a sound for the local player's own result.
    void ShowClientResult(const CGameClient& player);
    // Lists the players by their money again, in tournament mode.
    void RefreshRanking();

    void ShowTimeTurn(int seat, float seconds);
    void HideAllTimeTurn();
    // The countdown to the next round.
    void ShowTimeStart();
    void HideTimeStart();

    // "Chờ ván sau", for a player who watches until the next round.
    void ShowTextViewing();
    void HideTextViewing();
    // On the bottom message line.
    void ShowNotifyPopup(const std::string& text);

protected:
    // The table starts hidden.
    CGrTable(platform::Node& parent, const TableLayout& layout);

    // Hides what a round has left of the game's own buttons and pictures. Clear and Reset end with it.
    virtual void ClearRound() = 0;

    platform::Node& Root() const { return root_; }
    // The ranking that the table shows in tournament mode, if any.
    virtual CGrInGameRanking* Ranking();
    int SeatCount() const { return static_cast<int>(seatPoints_.size()); }
    // (0, 0) for a seat that the table lacks.
    platform::Vec2 GetClientPos(int seat) const;
    CGrClient* FindSeat(int seat) const;
    CGrClient* FindSeat(const CGameClient& player) const;

    template <typename Visitor>
    void ForEachSeat(Visitor visit) const {
        for (int seat = 0; seat < SeatCount(); ++seat) visit(*FindSeat(seat));
    }

    // Shown, touchable and bright.
    static void SetButtonNormal(platform::Widget& button);
    // Untouchable and dimmed. It stays as visible as it was.
    static void SetButtonDisable(platform::Widget& button);

private:
    bool HasSeat(int seat) const { return seat >= 0 && seat < SeatCount(); }

    platform::Node& root_;
    platform::Node& viewerLabel_;
    std::span<const platform::Vec2> seatPoints_;
    bool ranked_;
};
