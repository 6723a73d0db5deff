/*
 * Creates and finds the accounts that the server plays with, both people and bots. AddPerson and
 * AddBot number their accounts separately, let Add store the entry and then fill in the rest
 * through the reference it returns. Those references point into accounts_, so they hold only as
 * long as growth leaves its elements in place. Bot details are computed from the running number,
 * so the same order of creation gives the same bots.
 */
#include "standin/accounts.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/net/message_type.h"
#include "standin/session.h"

namespace standin {
namespace {

// People and bots count up from separate starts, and the ranges stay apart for the first 99000
// people.
constexpr int kFirstPersonId = 1001;
constexpr int kFirstBotId = 100001;
constexpr int kPaymentIdOffset = 7000000;
constexpr int kStartingExperience = 50;

// The two lengths share no factor, so counting through both lists at once meets every pair.
struct Names {
    std::array<std::string_view, 11> middle;
    std::array<std::string_view, 13> given;
};
constexpr Names kWomen = {
    {"Thu", "Ngọc", "Mai", "Thanh", "Bảo", "Kim", "Diệu", "Hồng", "Phương", "Khánh", "Thùy"},
    {"Hà", "Lan", "Linh", "Trang", "Vy", "Anh", "Chi", "Ngân", "Thảo", "Yến", "Hương", "Nhi", "Trâm"}};
constexpr Names kMen = {
    {"Minh", "Quốc", "Đức", "Hoàng", "Văn", "Gia", "Hữu", "Tuấn", "Quang", "Thành", "Xuân"},
    {"Khang", "Huy", "Long", "Nam", "Sơn", "Dũng", "Phong", "Hải", "Bình", "Trung", "Phúc", "Việt", "Lâm"}};

// Number 11 takes middle name 0 and given name 11. All 143 pairs come up before one repeats.
std::string BotName(int sex, int number) {
    const Names& names = sex == kMale ? kMen : kWomen;
    return fmt::format("{} {}", names.middle[number % names.middle.size()],
                       names.given[number % names.given.size()]);
}

// Scatters the bots over the first twenty levels or so.
int BotExperience(int number) {
    // Bot 0 gets 150, bot 1 gets 3721, and bot 4 wraps round to 3434. The result stays between 150
    // and 11149.
    return 150 + number * 3571 % 11000;
}

}  // namespace

void Account::Send(const CPacket& packet) const {
    // Without a session the packet is dropped, so callers need not check for one.
    if (session) session->Send(packet);
}

void Account::SendGold() const {
    Send(CPacket(MT_LOBBY_INFO_PROFILE).WriteDouble(gold).WriteInt(0).WriteDouble(0 /*second balance*/));
}

Account& Accounts::AddPerson(const std::string& userName, double gold) {
    Account& person = Add(kFirstPersonId + people_++, gold);
    person.userName = userName;
    person.displayName = userName;
    person.experience = kStartingExperience;
    return person;
}

Account& Accounts::AddBot(double gold) {
    const int number = bots_++;
    Account& bot = Add(kFirstBotId + number, gold);
    bot.isBot = true;
    bot.sex = number % 2 == 0 ? kFemale : kMale;
    bot.userName = fmt::format("khach{}", bot.id);
    // Sexes alternate, so halving gives each its own unbroken count: bots 0, 2 and 4 use names 0,
    // 1 and 2 of the women's lists.
    bot.displayName = BotName(bot.sex, number / 2);
    bot.experience = BotExperience(number);
    return bot;
}

Account* Accounts::FindById(int id) {
    const auto found = std::ranges::find(accounts_, id, &Account::id);
    return found == accounts_.end() ? nullptr : &*found;
}

Account* Accounts::FindByName(std::string_view userName) {
    // The match is exact, and the earliest account wins if two share a name, which AddPerson does
    // not prevent.
    const auto found = std::ranges::find(accounts_, userName, &Account::userName);
    return found == accounts_.end() ? nullptr : &*found;
}

Account& Accounts::Add(int id, double gold) {
    return accounts_.emplace_back(Account{.id = id, .paymentId = id + kPaymentIdOffset, .gold = gold});
}

}  // namespace standin
