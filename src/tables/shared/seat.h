// One seat of a table: the player's avatar, name and money, his turn timer, results, marks and chat bubble.
// The screen manager owns nine of them, and the table on show places them.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/geometry.h"
#include "tables/shared/seat_marks.h"

namespace platform {
class Label;
class Node;
class Sprite;
}  // namespace platform

struct CGameClient;
class CBitmapText;
class CGrAvatarPicture;
class CGrSeatBubble;
class CGrTimeCircle;

class CGrClient {
public:
    explicit CGrClient(platform::Node& parent);
    ~CGrClient();

    platform::Node& Root() { return root_; }
    // The centre of the avatar, in design points.
    void SetPos(platform::Vec2 position);
    void SetVisible(bool visible);
    // Runs the turn timer and the chat bubble.
    void OnFrame(float dt);

    // Seats the player: name, money and avatar.
    void UpdateInfo(const CGameClient& player);
    void SetGold(double gold);
    // Empties the seat.
    void Clear();
    // Takes off what a round has left. The player stays, and so do the host's and the banker's marks.
    void Reset();

    void ShowTimeTurn(float seconds);
    void HideTimeTurn();

    // The player's gold change with a face to match, and his new level if he has gained one.
    void ShowResult(const CGameClient& player, bool withSound);
    // Lets the amount rise from the seat with its sign. 0 counts as a loss.
    void ShowGoldAdd(double change);
    void ClearGoldAdd();

    void ShowMark(SeatMark mark);
    void HideMark(SeatMark mark);
    void ShowHome() { ShowMark(SeatMark::kHome); }
    void HideHome() { HideMark(SeatMark::kHome); }

    // Replaces the action shown before.
    void ShowAction(SeatAction action);
    void HideAction();
    // "Bỏ lượt": the player has passed. It fades when it is hidden.
    void ShowTextLeft();
    void HideTextLeft();

    // The count belongs to the cards beside the seat, so it stays until it is hidden.
    void ShowCardCount(int count, platform::Vec2 offset);
    void HideCardCount();

    // For three seconds, or until the seat is hidden.
    void ShowBubbleChat(const std::string& text);

private:
    void CreateMarks();
    void OnButtonClick() const;
    void SetOccupied(bool occupied);
    platform::Sprite& Mark(SeatMark mark) { return *marks_[static_cast<std::size_t>(mark)]; }

    platform::Node& root_;
    platform::Label& name_;
    platform::Label& gold_;
    platform::Node& cardCount_;
    platform::Sprite& passText_;
    platform::Sprite& action_;
    platform::Label& levelUp_;
    std::array<platform::Sprite*, kSeatMarkCount> marks_{};
    std::optional<int> userId_;  // none while the seat is empty

    std::unique_ptr<CGrAvatarPicture> avatar_;
    std::unique_ptr<CGrTimeCircle> timer_;
    std::unique_ptr<CBitmapText> goldEffect_;
    std::unique_ptr<CGrSeatBubble> bubble_;
};
