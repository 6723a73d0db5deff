/*
 * Shows two boards over the table: a plate in the centre for short texts, and a paper with the
 * result of a win. Both create their labels once and refill them at each showing. The result board
 * also queues the sounds of the declaration, which OnFrame plays one after another, so it needs a
 * steady flow of frame calls. Closing the paper hides it and does not touch the queue.
 */
#include "tables/chan/boards.h"

#include <fmt/core.h>

#include "core/services/sound.h"
#include "core/state/game_logic.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/widgets/button.h"
#include "rules/chan/declaration.h"
#include "tables/chan/layout.h"
#include "tables/chan/parts.h"
#include "ui/widgets/tap.h"

using platform::Vec2;

namespace {

constexpr float kNarrowStretch = .75f;
constexpr float kCentreLineStep = 28;
constexpr float kCentreTextShare = .9f;  // of the plate's width

constexpr Vec2 kResultBoardPos{568, 290};
constexpr Vec2 kHeadlinePos{568, 360};
constexpr float kHeadlineHeight = 76;
constexpr Vec2 kFirstLinePos{568, 310};
constexpr float kResultLineStep = 25;
constexpr float kResultLineHeight = 27;
constexpr float kResultTextWidth = 280;
constexpr Vec2 kClosePos{568, 185};

constexpr float kFirstCallSeconds = .1f;
constexpr float kCallSeconds = 1.5f;

// The sign of the winner's gold change picks the text, and zero counts as a true win. The score is
// used only there; the text for a false win has a fixed penalty, and falseWin chooses its verb.
std::string Headline(const CGameClient& winner, const CChanDeclaration& declaration, int score,
                     chan::FalseWin falseWin) {
    const std::string name = chan::NameOf(winner);
    if (winner.goldChange >= 0)
        return fmt::format("{} xướng:{} = +{} điểm.", name, declaration.Text(), score);
    return fmt::format("{} {} láo đền làng: Tám Đỏ Hai Lèo = -12 điểm.", name,
                       falseWin == chan::FalseWin::kPlay ? "đánh" : "xướng");
}

}  // namespace

CGrChanCentreBoard::CGrChanCentreBoard(platform::Node& table)
    : root_(AddAt(table, "CentreBoard", chan::kCentrePoint)),
      plate_(root_.Add<platform::Sprite>(chan::kBoardImage)) {
    root_.SetZOrder(chan::kBoardsZ);
    // The loop variable is a reference to the pointer, so each new label is stored in the array
    // itself.
    for (platform::Label*& line : lines_) line = &chan::AddText(root_, "TextLine", {});
    Hide();
}

void CGrChanCentreBoard::ShowText(const std::string& text, float rise) {
    // The one string is passed as a span of length 1 without a copy, which holds because Show uses
    // it before returning.
    Show({&text, 1}, kNarrowStretch, rise);
}

void CGrChanCentreBoard::ShowLines(std::span<const std::string> lines) {
    Show(lines, 1, 0);
}

void CGrChanCentreBoard::Show(std::span<const std::string> lines, float stretch, float rise) {
    const auto count = static_cast<float>(lines.size());
    root_.SetY(chan::kCentrePoint.y + rise);
    root_.SetVisible(true);
    // The plate grows by its own height for each line, so three lines make it three times as tall.
    plate_.SetScale(stretch, count);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        lines_[i]->SetVisible(i < lines.size());
        // Labels beyond the given lines were hidden just above and keep their old text.
        if (i >= lines.size()) continue;
        lines_[i]->SetText(lines[i]);
        // The stretch applies to the plate and not to the labels, so it is counted in here: a
        // narrow plate leaves .75 * .9 = .675 of its full width.
        lines_[i]->SetMaxWidth(plate_.Width() * stretch * kCentreTextShare);
        // Centres the block on the board. Three lines lie at 28, 0 and -28, two at 14 and -14, and
        // a single one at 0.
        lines_[i]->SetY(kCentreLineStep * ((count - 1) / 2 - static_cast<float>(i)));
    }
}

void CGrChanCentreBoard::Hide() {
    root_.SetVisible(false);
}

CGrChanResultBoard::CGrChanResultBoard(platform::Node& table) : root_(AddAt(table, "ResultBoard", {})) {
    root_.SetZOrder(chan::kBoardsZ);
    AddAt<platform::Sprite>(root_, "Paper", kResultBoardPos, "res/chan/Cuoc_xuong_2.png");
    headline_ = &chan::AddPaperText(root_, "TextHeadline", kHeadlinePos, kResultTextWidth);
    Vec2 position = kFirstLinePos;
    for (platform::Label*& line : lines_) {
        line = &chan::AddPaperText(root_, "TextLine", position, kResultTextWidth);
        // Heights grow upwards, so each next line is placed lower by subtracting.
        position.y -= kResultLineStep;
    }
    OnTap(chan::AddTitledButton(root_, "ButtonClose", kClosePos, chan::kDismissImage, "Đóng"),
          [this] { Hide(); });
    Hide();
}

void CGrChanResultBoard::ChanShowXuongResult(const CGameClient& winner, const CChanDeclaration& declaration,
                                             int score, chan::FalseWin falseWin,
                                             std::span<const std::string> lines) {
    chan::FitText(*headline_, Headline(winner, declaration, score, falseWin), kHeadlineHeight);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // Spare lines are set to empty text, or they would still show those of an earlier result.
        chan::FitText(*lines_[i], i < lines.size() ? lines[i] : "", kResultLineHeight);
    }
    root_.SetVisible(true);

    const std::vector<std::string> calls = declaration.Calls();
    // Replaces whatever an earlier result left unplayed, so the calls of two wins never mix.
    calls_.assign(calls.begin(), calls.end());
    // Restarting the timer also drops a wait left over from the earlier calls.
    nextCall_.Start(kFirstCallSeconds);
}

void CGrChanResultBoard::Hide() {
    root_.SetVisible(false);
}

void CGrChanResultBoard::OnFrame(float dt) {
    // The timer advances even with an empty queue, and a call is played in the same frame in which
    // the wait ends.
    nextCall_.Advance(dt);
    if (calls_.empty() || nextCall_.IsRunning()) return;
    CSound::PlaySound(calls_.front());
    calls_.pop_front();
    // The wait is counted from the start of a sound and is the same for all, whatever their
    // length. With three calls they start at about 0.1, 1.6 and 3.1 seconds.
    nextCall_.Start(kCallSeconds);
}
