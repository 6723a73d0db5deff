// Xóc Đĩa: four coins with a xanh (blue) and a đỏ (red) face are shaken under a bowl, and the players bet
// on six doors against the banker. Chẵn is an even number of red faces, and lẻ an odd one.
#pragma once

#include <array>
#include <optional>

namespace xocdia {

// In the order of every per-door list, on the wire too.
enum Door { kChan, kLe, k4Xanh, k4Do, k3Xanh, k3Do };
inline constexpr std::array kDoors{kChan, kLe, k4Xanh, k4Do, k3Xanh, k3Do};

template <typename T>
using PerDoor = std::array<T, kDoors.size()>;
using Stakes = PerDoor<double>;

inline constexpr int kFaceXanh = 0;
inline constexpr int kFaceDo = 1;
using Coins = std::array<int, 4>;

// The chips, in table bets.
inline constexpr std::array kChipValues{1, 2, 4, 8};
// What a player must own to apply for the bank, in table bets.
inline constexpr int kBetsToBank = 1000;

// The bet messages number the doors in a way of their own.
int WireCode(Door door);
std::optional<Door> DoorOfCode(int code);

bool Wins(Door door, const Coins& coins);
// How many times its amount a stake ties up of the banker's money.
int CoverFactor(Door door);
double Cover(const Stakes& stakes);
double Sum(const Stakes& stakes);

}  // namespace xocdia
