// Everybody whom the server knows: the people who have logged in, and the bots that keep them company.
// Any password is right, so none is kept.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "core/net/packet.h"

namespace standin {

class Session;
class Table;

inline constexpr int kFemale = 0;
inline constexpr int kMale = 1;
inline constexpr int kSexUnset = -1;

struct Account {
    // Goes nowhere for a bot, or for someone who is not connected.
    void Send(const CPacket& packet) const;
    // Tells the client its balance, for the lobby.
    void SendGold() const;

    int id = 0;
    int paymentId = 0;
    bool isBot = false;
    std::string userName;
    std::string displayName;
    // The one balance, in the lobby and at a table alike.
    double gold = 0;
    int experience = 0;

    std::string avatarUrl;
    std::string email;
    std::string phone;
    std::string birthday;
    int sex = kSexUnset;
    int renames = 0;
    int freeSpinsUsed = 0;
    int topUpTotal = 0;
    int logins = 0;

    Session* session = nullptr;
    Table* table = nullptr;  // where the player sits or watches
};

// An account lives, at the same address, as long as the server.
class Accounts {
public:
    Account& AddPerson(const std::string& userName, double gold);
    Account& AddBot(double gold);

    Account* FindById(int id);
    Account* FindByName(std::string_view userName);
    std::deque<Account>& All() { return accounts_; }

private:
    Account& Add(int id, double gold);

    std::deque<Account> accounts_;
    int people_ = 0;
    int bots_ = 0;
};

}  // namespace standin
