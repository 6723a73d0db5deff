/*
 * Shows the declaration held by the current game and passes taps on to it. The panel keeps no
 * copy: a toggle changes the game's declaration, and `Display` then redraws every toggle and the
 * summary from it. Showing and hiding switch the whole panel, while sliding only moves it and
 * swaps the two handle buttons.
 */
#include "tables/chan/declaration_panel.h"

#include <fmt/core.h>

#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/widgets/button.h"
#include "rules/chan/game.h"
#include "tables/chan/parts.h"
#include "ui/gui.h"
#include "ui/widgets/tap.h"

using platform::Sprite;
using platform::Vec2;
namespace act = platform::act;

namespace {

constexpr Vec2 kOpenPos{189, 320};
constexpr Vec2 kClosedPos{-568, 320};
constexpr float kSlideSeconds = .3f;

// From the panel's corner.
constexpr Vec2 kCloseButtonPos{1008, 110};
constexpr Vec2 kOpenButtonPos{1198, 220};  // beyond the panel, so that it stays on the screen
constexpr Vec2 kSendButtonPos{980, 319};
constexpr Vec2 kSummaryPaperPos{980, 409};
constexpr Vec2 kSummaryPos{980, 449};
constexpr platform::Size kSummarySize{150, 176};
constexpr Vec2 kToggleTablePos{640, 319};

// The toggles fill two columns, and the last stands alone below them.
struct Column {
    float toggleX;
    float markX;
    float topY;
};
// Nine toggles go to each column. Combination 12 falls in column 1, row 3, so its toggle is at x
// 742 and its mark at x 650, both at y 521 - 3 * 45 = 386.
constexpr Column kColumns[] = {{538, 443, 521}, {742, 650, 521}, {640, 443, 114}};
constexpr int kRows = 9;
constexpr float kRowStep = 45;

// The order must follow the combination numbers of `CChanDeclaration`, as the number is the index
// here.
constexpr std::array<const char*, CChanDeclaration::kCombinations> kImageStems = {
    "Xuong",     "Thong",     "Chi",       "Thienu",   "Diau",         "Chiuu", "Ubon",
    "Bacthu",    "Kinhtuchi", "Thapthanh", "Bachdinh", "Tamdo",        "Leo",   "Tom",
    "Thienkhai", "Cochiu",    "Anbon",     "Uchi",     "Hoaroicuaphat"};

std::string MarkImage(const CChanDeclaration& declaration, int combination) {
    if (!CChanDeclaration::IsCounted(combination)) return "res/chan/ok.png";
    // `Display` asks for an image even when the combination is not declared. The lower bound of 1
    // then still gives a numbered image, and the mark is hidden.
    return fmt::format("res/chan/{}.png", std::clamp<long long>(declaration.Times(combination), 1,
                                                                CChanDeclaration::kMostTimes));
}

}  // namespace

CGrChanXuong::CGrChanXuong(platform::Node& parent)
    : panel_(chan::AddPanel(parent, "DeclarationPanel", kClosedPos, platform::kDesignSize)),
      closeButton_(
          chan::AddTitledButton(panel_, "ButtonClose", kCloseButtonPos, chan::kDismissImage, "Đóng")),
      openButton_(
          chan::AddTitledButton(panel_, "ButtonOpen", kOpenButtonPos, chan::kAcceptImage, "Mời xướng")) {
    panel_.SetZOrder(layer::kTable + 1);
    OnTap(closeButton_, [this] { Slide(/*open=*/false); });
    OnTap(openButton_, [this] { Slide(/*open=*/true); });

    AddAt<Sprite>(panel_, "ToggleTable", kToggleTablePos, "res/chan/table.png");
    for (int combination = 0; combination < CChanDeclaration::kCombinations; ++combination)
        AddToggle(combination);

    AddAt<Sprite>(panel_, "Paper", kSummaryPaperPos, "res/chan/Cuoc_xuong.png");
    summary_ = &chan::AddPaperText(panel_, "TextSummary", kSummaryPos, kSummarySize.width);
    summary_->SetAlign(platform::Align::Center);
    OnTap(chan::AddTitledButton(panel_, "ButtonXuong", kSendButtonPos, chan::kAcceptImage, "Xướng"),
          [this] { OnBtnXuongSac(); });
    // Both handle buttons are still visible at this point; `ShowBgXuong` chooses between them
    // before the panel is first seen.
    HideBgXuong();
}

void CGrChanXuong::AddToggle(int combination) {
    const Column& column = kColumns[combination / kRows];
    const float y = column.topY - kRowStep * static_cast<float>(combination % kRows);
    const char* stem = kImageStems[combination];
    auto& button = AddAt<platform::Button>(panel_, fmt::format("Toggle{}", stem), {column.toggleX, y});
    OnTap(button, [this, combination] { OnToggleClick(combination); });
    toggles_[combination] = {&button, &AddAt<Sprite>(panel_, fmt::format("Mark{}", stem), {column.markX, y})};
}

// Opens in place, without a slide. A slide left over from before must be stopped, or it would
// carry the panel away from the open position.
void CGrChanXuong::ShowBgXuong(const CChanDeclaration& declaration) {
    Display(declaration);
    ShowHandle(/*open=*/true);
    panel_.StopActions();
    panel_.SetPosition(kOpenPos);
    panel_.SetVisible(true);
}

// The position and the toggles stay as they are, because the next `ShowBgXuong` sets them all.
void CGrChanXuong::HideBgXuong() {
    panel_.SetVisible(false);
}

// Only the pictures change. The game's own declaration is untouched, and the next toggle tap draws
// from it again.
void CGrChanXuong::ShowAllBtnNormal() {
    Display(CChanDeclaration());
}

void CGrChanXuong::Display(const CChanDeclaration& declaration) {
    for (int i = 0; i < CChanDeclaration::kCombinations; ++i) {
        const bool declared = declaration.IsDeclared(i);
        toggles_[i].button->SetImage(
            fmt::format("res/chan/{}_{}.png", kImageStems[i], declared ? "on" : "off"));
        toggles_[i].mark->SetImage(MarkImage(declaration, i));
        toggles_[i].mark->SetVisible(declared);
    }
    chan::FitText(*summary_, declaration.Text(), kSummarySize.height);
}

void CGrChanXuong::ShowHandle(bool open) {
    closeButton_.SetVisible(open);
    openButton_.SetVisible(!open);
}

void CGrChanXuong::Slide(bool open) {
    ShowHandle(open);
    panel_.StopActions();
    // Each slide starts from the opposite end, even if the last one was cut short, so it covers
    // the same distance in the same time.
    panel_.SetPosition(open ? kClosedPos : kOpenPos);
    // `BackOut` runs slightly past the goal and settles back.
    panel_.Run(act::BackOut(act::MoveTo(kSlideSeconds, open ? kOpenPos : kClosedPos)));
}

void CGrChanXuong::OnToggleClick(int combination) {
    CChanGame* game = chan::CurrentGame();
    // The panel can outlive the game that it was opened for, so both tap handlers look the game up
    // anew and do nothing without one.
    if (!game) return;
    game->Declaration().Toggle(combination);
    Display(game->Declaration());
}

void CGrChanXuong::OnBtnXuongSac() {
    const CChanGame* game = chan::CurrentGame();
    if (!game) return;
    game->RequestChanXuong();
    // Closes at once, without waiting for an answer to the request.
    HideBgXuong();
}
