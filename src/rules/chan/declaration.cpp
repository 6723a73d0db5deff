/*
 * Keeps the combinations that a winner calls, one number for each, in the same form as on the
 * wire. Toggling edits them one at a time, and reading a message replaces them all. The text and
 * the sound files both come from one table, whose order must match the numbering of the entries.
 */
#include "rules/chan/declaration.h"

#include <iterator>

#include <fmt/core.h>

#include "core/net/packet.h"

namespace {

constexpr int kFirstCounted = 12;
constexpr int kAnBon = 16;  // the last that is counted, and spoken alike however often

// The "{}" in a counted combination takes its count. The sound leaves out a count of one.
struct Words {
    std::string_view text;
    std::string_view sound;
};

constexpr std::array<Words, CChanDeclaration::kCombinations> kWords = {{
    {"Xuông", "uxuong"},         {"Thông", "thong"},        {"Chì", "uchi"},
    {"Thiên Ù", "thienu"},       {"Địa Ù", "diau"},         {"Chíu Ù", "chiuu"},
    {"Ù Bòn", "ubon"},           {"Bạch Thủ", "bachthu"},   {"Kính Tứ Chi", "kinhtuchi"},
    {"Thập Thành", "thapthanh"}, {"Bạch Định", "bachdinh"}, {"Tám Đỏ", "tamdo"},
    {"{} Lèo", "{}leo"},         {"{} Tôm", "{}tom"},       {"{} Thiên Khai", "{}thienkhai"},
    {"Có {} Chíu", "co{}chiu"},  {"{} Ăn Bòn", "anbon"},    {"Ù Chi", "chi"},
    {"Hoa Rơi Cửa Phật", ""},
}};

}  // namespace

bool CChanDeclaration::IsCounted(int combination) {
    return combination >= kFirstCounted && combination <= kAnBon;
}

bool CChanDeclaration::IsDeclared(int combination) const {
    // A counted entry of 0 already means once, so anything but kUndeclared counts as declared. The
    // others need exactly kDeclared.
    return IsCounted(combination) ? entries_[combination] != kUndeclared : entries_[combination] == kDeclared;
}

// Repeated calls take a counted combination through -1, 0, 1, 2, 3 and back to -1, which is one to
// four times and then off.
void CChanDeclaration::Toggle(int combination) {
    int& entry = entries_[combination];
    if (IsDeclared(combination)) {
        entry = IsCounted(combination) && Times(combination) < kMostTimes ? entry + 1 : kUndeclared;
        return;
    }
    // Xuông clears everything, and any other combination clears Xuông. The entry itself must be
    // set last, or Xuông would erase itself.
    if (combination == kXuong) entries_.fill(kUndeclared);
    entries_[kXuong] = kUndeclared;
    entry = IsCounted(combination) ? 0 : kDeclared;
}

std::string CChanDeclaration::Text() const {
    std::string text;
    for (int i = 0; i < kCombinations; ++i) {
        if (!IsDeclared(i)) continue;
        text += ' ';
        // Words without "{}" ignore the count, so one call serves both sorts of combination.
        fmt::format_to(std::back_inserter(text), fmt::runtime(kWords[i].text), Times(i));
        text += ',';
    }
    return text;
}

std::vector<std::string> CChanDeclaration::Calls() const {
    std::vector<std::string> calls;
    for (int i = 0; i < kCombinations; ++i) {
        // Entries can come from a message, so a count outside 1 to 4 gets no sound. An entry of 1
        // for Lèo means twice and gives "sound/u_2leo.mp3"; once gives "sound/u_leo.mp3".
        const long long times = IsCounted(i) && i != kAnBon ? Times(i) : 1;
        if (!IsDeclared(i) || kWords[i].sound.empty() || times < 1 || times > kMostTimes) continue;
        const std::string count = times > 1 ? std::to_string(times) : "";
        calls.push_back("sound/u_" + fmt::format(fmt::runtime(kWords[i].sound), count) + ".mp3");
    }
    return calls;
}

void CChanDeclaration::Read(CPacket& packet) {
    for (int& entry : entries_) entry = packet.ReadInt();
}

CPacket& CChanDeclaration::Write(CPacket& packet) const {
    for (const int entry : entries_) packet.WriteInt(entry);
    return packet;
}
