// Xướng: the winner calls out the combinations of his hand, and the server scores what he has called.
#pragma once

#include <array>
#include <string>
#include <vector>

class CPacket;

class CChanDeclaration {
public:
    static constexpr int kCombinations = 19;
    static constexpr int kXuong = 0;  // a plain win, which excludes all the others
    static constexpr int kMostTimes = 4;

    CChanDeclaration() { entries_.fill(kUndeclared); }

    // Whether a hand can hold the combination more than once.
    static bool IsCounted(int combination);
    bool IsDeclared(int combination) const;
    // How often a declared and counted combination is called.
    long long Times(int combination) const { return entries_[combination] + 1LL; }
    // Declares the combination, or takes it back. A counted one first goes up to `kMostTimes`.
    void Toggle(int combination);

    // As in " Thông, 2 Lèo,".
    std::string Text() const;
    // The sound files that speak it.
    std::vector<std::string> Calls() const;

    void Read(CPacket& packet);
    CPacket& Write(CPacket& packet) const;

private:
    static constexpr int kUndeclared = -1;
    static constexpr int kDeclared = 1;

    // As on the wire, where a counted combination holds its count less one.
    std::array<int, kCombinations> entries_;
};
