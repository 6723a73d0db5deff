/*
 * Holds the looks of the marks and the pictures of the actions in two constant tables, and finds
 * an entry by using the enum's value as its index. The index is not checked at run time, so a new
 * enumerator needs its entry at the same place in the table. The returned paths are views of
 * string literals and stay valid for the whole run.
 */
#include "tables/shared/seat_marks.h"

#include <array>

namespace {

// The initializers have to follow the order of the fields in SeatMarkLook. A field left out keeps
// its default, here the position at the avatar's centre.
constexpr SeatMarkLook Stamp(std::string_view image) {
    return {.image = image, .scale = .8f, .clipped = true};
}

constexpr SeatMarkLook Emblem(std::string_view image) {
    return {.image = image, .scale = .7f};
}

// Both tables are in the order of their enum.
constexpr auto kMarkLooks = std::to_array<SeatMarkLook>({
    {.image = "res/quorvel/avatar/mem_opacity_50.png", .clipped = true},
    Stamp("res/quorvel/avatar/sam.png"),
    Stamp("res/quorvel/avatar/binh_done.png"),
    Stamp("res/quorvel/avatar/done_lung.png"),
    Stamp("res/quorvel/avatar/avatar_muabai.png"),

    Emblem("res/quorvel/avatar/grin_emoticon.png"),
    Emblem("res/quorvel/avatar/cry_emoticon.png"),
    Emblem("res/quorvel/avatar/smile_emoticon.png"),

    Stamp("res/quorvel/chan/treo_tranh.png"),
    Stamp("res/quorvel/chan/bo_u.png"),
    Stamp("res/quorvel/chan/lung.png"),
    Stamp("res/quorvel/chan/u.png"),

    Emblem("res/quorvel/avatar/mom.png"),
    Emblem("res/quorvel/avatar/nhat.png"),
    Emblem("res/quorvel/avatar/nhi.png"),
    Emblem("res/quorvel/avatar/ba.png"),
    Emblem("res/quorvel/avatar/bet.png"),

    {.image = "res/quorvel/avatar/iconking.png", .position = {30, 30}},
    {.image = "res/quorvel/avatar/home.png", .position = {-30, -30}},
});
// Catches a missing or surplus entry at compile time, but not two that have changed places.
static_assert(kMarkLooks.size() == kSeatMarkCount);

// The Xì Tố moves come first and the Liêng ones after them: kLiengCheck has the value 8 and so
// gets text_xembai. The numbers in the file names play no part.
constexpr auto kActionImages = std::to_array<std::string_view>({
    "res/quorvel/07_gameplay/xito/xi-to_0003_Nhuong-to.png",
    "res/quorvel/07_gameplay/xito/xi-to_0005_Theo.png",
    "res/quorvel/07_gameplay/xito/xi-to_0006_Bo.png",
    "res/quorvel/07_gameplay/xito/xi-to_0000_To-gap-doi.png",
    "res/quorvel/07_gameplay/xito/to-tat-tay.png",
    "res/quorvel/07_gameplay/xito/xi-to_0004_To.png",
    "res/quorvel/07_gameplay/xito/xi-to_0001_To-1_4.png",
    "res/quorvel/07_gameplay/xito/xi-to_0002_To-1_2.png",

    "res/lieng/text_xembai.png",
    "res/lieng/text_theo.png",
    "res/lieng/text_bo.png",
    "res/lieng/text_to.png",
    "res/lieng/text_xalang.png",
});
static_assert(kActionImages.size() == kSeatActionCount);

}  // namespace

SeatMarkLook LookOf(SeatMark mark) {
    return kMarkLooks[static_cast<std::size_t>(mark)];
}

std::string_view ImageOf(SeatAction action) {
    return kActionImages[static_cast<std::size_t>(action)];
}
