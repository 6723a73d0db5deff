// Where the games and the shop write the player's gold.
//
// The slots, Mini Poker and the wheel show a win some seconds after the server has paid it, and several games
// can run at once. A balance that another of them reports in those seconds already holds the win. So each
// reported balance takes a stamp, and a win reaches the gold only while the stamp of its own spin is the
// newest.
#pragma once

class CGameLogic;

enum class BalanceStamp : unsigned {};

BalanceStamp StampBalance();
// For a win that comes without a balance of its own.
BalanceStamp NewestStamp();
bool IsNewest(BalanceStamp stamp);

// Both show the gold too.
void SetAccountGold(double gold);
// Does nothing for a user who has no seat.
void SetSeatGold(CGameLogic& table, int userId, double gold);
