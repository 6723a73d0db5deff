/*
 * Builds and fills the result panel of one seat. All parts hang under one root node and are
 * created once; Reset hides them, and each Show method sets the content of its parts before
 * turning them visible. No Show method hides another's parts, so the caller resets the panel
 * before moving on to the next result. Codes become pictures or texts through tables indexed by
 * Lookup, so the order of those tables must follow the enums.
 */
#include "tables/maubinh/client_result.h"

#include <cstdlib>

#include <fmt/core.h>

#include "core/common/common.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "ui/widgets/add_at.h"
#include "ui/widgets/fonts.h"

using platform::Label;
using platform::Node;
using platform::Sprite;
using platform::Vec2;

namespace {

constexpr float kFontSize = 20;
constexpr std::string_view kBigStarImage = "res/quorvel/07_gameplay/sam/sam_0000_Layer-2-copy-3.png";
// This and the positions below are relative to the panel's root, not to the screen.
constexpr Vec2 kBigStarPos{0, 80};
constexpr float kBigStarScale = .6f;
constexpr Vec2 kOutcomePos{0, -30};
constexpr Vec2 kWrongPlatePos{-44, 240};
constexpr Vec2 kWrongTextPos{-42, 240};
constexpr float kWrongTextWidth = 256;
constexpr Vec2 kGoldPos{0, 15};
constexpr Vec2 kBalancePos{0, -24};
constexpr platform::Color kGreen{0, 255, 0};

// In the order of ChiType.
constexpr std::string_view kChiImages[] = {
    "0013_Layer-1-copy-31", "0007_Layer-1-copy-19", "0015_Layer-1-copy-27",
    "0010_Layer-1-copy-25", "0008_Layer-1-copy-21", "0009_Layer-1-copy-23",
    "0006_Layer-1-copy-17", "0005_Layer-1-copy-15", "0004_Layer-1-copy-13",
};

// One sprite serves every special win, so each entry carries its own height and scale along with
// the picture.
struct SpecialWinLook {
    std::string_view image;
    float y;
    float scale;
};
// In the order of SpecialWin.
constexpr SpecialWinLook kSpecialWins[] = {
    {"0000_Layer-1-copy-3", 55, .8f},  {"0017_Layer-1-copy", 62, .8f},   {"0001_Layer-1-copy-5", 60, .8f},
    {"0003_Layer-1-copy-11", 60, .8f}, {"0016_Layer-1-copy-7", 55, .7f}, {"0002_Layer-1-copy-9", 55, .7f},
};

// In the order of BustReason.
constexpr std::string_view kBustTexts[] = {
    "Binh lủng: hết giờ không xếp bài",     "Binh lủng: báo sai",
    "Binh lủng: xếp bài không hợp lệ",      "Binh lủng: 3 thùng không báo",
    "Binh lủng: 3 sảnh không báo",          "Binh lủng: 6 đôi không báo",
    "Binh lủng: sảnh rồng không báo",       "Binh lủng: 12 con cùng màu không báo",
    "Binh lủng: 13 con cùng màu không báo",
};

// The entry for a code of the server, in a table that starts with the code `first`.
template <typename Entry, std::size_t kCount, typename Code>
const Entry* Lookup(const Entry (&table)[kCount], Code code, Code first) {
    // Both codes are widened to a signed type first, so a code below `first` gives a negative
    // index instead of wrapping round. In a table of nine, first + 8 is the last entry, while
    // first + 9 and first - 1 give null.
    const long long index = static_cast<long long>(code) - static_cast<long long>(first);
    return index >= 0 && index < std::ssize(table) ? &table[index] : nullptr;
}

void ShowImage(Sprite& sprite, std::string_view image) {
    // Callers pass only the part of the file name that varies: "0018_HOA" ends up as
    // gameplay_0018_HOA.png.
    sprite.SetImage(fmt::format("res/quorvel/07_gameplay/binh/gameplay_{}.png", image));
    sprite.SetVisible(true);
}

}  // namespace

// Members are initialised in the order of their declaration, so root_ has to stay the first one:
// the other parts are attached to it.
CGrBinhClientResult::CGrBinhClientResult(Node& parent, int seat, Vec2 position)
    : root_(AddAt(parent, fmt::format("Result{}", seat), position)),
      bigStar_(AddAt<Sprite>(root_, "BigStar", kBigStarPos, kBigStarImage)),
      specialWin_(AddAt<Sprite>(root_, "SpecialWin", {})),
      chiName_(AddAt<Sprite>(root_, "ChiName", {})),
      outcome_(AddAt<Sprite>(root_, "Outcome", kOutcomePos)),
      wrongPlate_(AddAt<Sprite>(root_, "ImageWrong", kWrongPlatePos)),
      wrongText_(AddAt<Label>(root_, "TextWrong", kWrongTextPos, "", kRegularFont, kFontSize)),
      balancePlate_(AddAt<Sprite>(root_, "ImageChiAdd", kBalancePos)),
      balanceText_(AddAt<Label>(root_, "TextChiAdd", kBalancePos, "", kRegularFont, kFontSize)),
      gold_(root_, kGoldPos) {
    bigStar_.SetScale(kBigStarScale);
    wrongText_.SetSize({kWrongTextWidth, 0});
    wrongText_.SetAlign(platform::Align::Center);
    Reset();
}

void CGrBinhClientResult::Reset() {
    // Going through the children means that a part added under root_ later is hidden too. Only
    // visibility changes; images and texts stay until they are next set.
    for (const platform::NodePtr& part : root_.Children()) part->SetVisible(false);
}

void CGrBinhClientResult::SetText(int outcome) {
    ShowImage(outcome_, outcome > 0 ? "0020_THANG" : outcome < 0 ? "0019_THUA" : "0018_HOA");
}

void CGrBinhClientResult::ShowChiName(binh::ChiType type) {
    // A type outside the table leaves the sprite untouched, so an earlier name stays unless the
    // panel was reset.
    if (const auto* image = Lookup(kChiImages, type, binh::ChiType::kHighCard)) ShowImage(chiName_, *image);
}

// This uses the sprite of the chi name, so the later of the two calls replaces the earlier one.
void CGrBinhClientResult::ShowWrong() {
    ShowImage(chiName_, "0014_Layer-1-copy-29");
}

void CGrBinhClientResult::ShowWrongText(binh::BustReason reason) {
    const auto* text = Lookup(kBustTexts, reason, binh::BustReason::kTimeUp);
    ShowImage(wrongPlate_, "0012_Vector-Smart-Object");
    // An unknown reason empties the text, so that an earlier reason cannot reappear on the plate.
    wrongText_.SetText(text ? std::string(*text) : "");
    wrongText_.SetVisible(true);
}

void CGrBinhClientResult::ShowBigStar(binh::SpecialWin win) {
    // The star comes before the lookup, so it shows even for a win that has no picture of its own.
    bigStar_.SetVisible(true);
    const SpecialWinLook* look = Lookup(kSpecialWins, win, binh::SpecialWin::kThreeFlushes);
    if (!look) return;
    ShowImage(specialWin_, look->image);
    specialWin_.SetY(look->y);
    specialWin_.SetScale(look->scale);
}

void CGrBinhClientResult::ShowGoldAdd(double change) {
    const bool won = change > 0;
    gold_.Show(CCommon::GoldChangeFormat(change), won ? MoneyStyle::kWon : MoneyStyle::kLost);
}

void CGrBinhClientResult::ShowChiAdd(int balance) {
    const bool won = balance > 0;
    ShowImage(balancePlate_, "0011_Vector-Smart-Object");
    // The word carries the sign, so the number is printed without it: -6 reads "Thua 6 Chi". The
    // long long version also has room for the lowest int.
    balanceText_.SetText(fmt::format("{} {} Chi", won ? "Thắng" : "Thua", std::llabs(balance)));
    // The colour is set on each call because the label is reused, and green from an earlier win
    // would otherwise stay.
    balanceText_.SetColor(won ? kGreen : platform::kWhite);
    balanceText_.SetVisible(true);
}
