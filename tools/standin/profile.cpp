// The player's own profile: its results per game, and the changes to it.
#include <algorithm>
#include <chrono>

#include <fmt/core.h>

#include "account/profile/profile_rules.h"
#include "standin/server.h"

namespace standin {
namespace {

constexpr int kResultsWidth = 200;
constexpr int kAddressWidth = 50;
constexpr int kRefused = -1;

// The stand-in counts nothing, so everybody has the same past.
constexpr std::string_view kResults =
    "3,42,31,2|12,18,20,1|2,25,19,0|13,4,7,0|5,16,11,1|1,30,28,0|8,9,12,3|15,21,17,1|17,37,35,0";

enum RenameResult { kRenamed = 0, kUsedUp = 1, kNameTaken = 2, kLooksGenerated = 3 };

void SendUserInfo(Account& player, CPacket& /*request*/) {
    CPacket info(MT_USER_INFO);
    info.WriteString(player.userName, kNameWidth).WriteInt(player.id).WriteDouble(player.gold).WriteDouble(0);
    info.WriteInt(player.experience).WriteInt(0).WriteString(player.displayName, kNameWidth);
    player.Send(info.WriteString("", kAddressWidth).WriteString(kResults, kResultsWidth));
}

void SendAchievements(Account& player, CPacket& /*request*/) {
    player.Send(CPacket(MT_ARCHIEMENT_INFO)
                    .WriteString(player.userName, kNameWidth)
                    .WriteString(kResults, kResultsWidth));
}

void FlipSex(Account& player, CPacket& /*request*/) {
    player.sex = player.sex == kMale ? kFemale : kMale;
    player.Send(CPacket(MT_RE_SEX));
}

void SetBirthday(Account& player, CPacket& request) {
    const int day = request.ReadInt();
    const int month = request.ReadInt();
    const int year = request.ReadInt();
    if (!(std::chrono::year(year) / month / day).ok())
        return player.Send(CPacket(MT_RE_BIRTHDAY).WriteInt(kRefused));
    player.birthday = fmt::format("{}/{}/{} 12:00:00 AM", month, day, year);
    player.Send(CPacket(MT_RE_BIRTHDAY).WriteInt(0).WriteInt(day).WriteInt(month).WriteInt(year));
}

void SetEmail(Account& player, CPacket& request) {
    player.email = request.ReadString(kEmailFieldWidth);
    player.Send(CPacket(MT_RE_EMAIL).WriteString(player.email, kEmailFieldWidth));
}

void SetPhone(Account& player, CPacket& request) {
    player.phone = request.ReadString(kPhoneFieldWidth);
    player.Send(CPacket(MT_RE_MOBILE).WriteString(player.phone, kPhoneFieldWidth));
}

RenameResult JudgeName(Server& server, const Account& player, const std::string& name) {
    if (player.renames > 0) return kUsedUp;
    if (name.starts_with("USER")) return kLooksGenerated;
    const auto& accounts = server.accounts.All();
    return std::ranges::find(accounts, name, &Account::displayName) == accounts.end() ? kRenamed : kNameTaken;
}

void Rename(Server& server, Account& player, CPacket& request) {
    const std::string name = request.ReadString(kNameWidth);
    const RenameResult result = JudgeName(server, player, name);
    if (result == kRenamed) {
        player.displayName = name;
        ++player.renames;
    }
    player.Send(CPacket(MT_RENAME).WriteInt(result).WriteString(name, kNameWidth).WriteDouble(0));
}

void ChangePassword(Account& player, CPacket& /*request*/) {
    player.Send(CPacket(MT_CHANGE_PASSWORD).WriteInt(0));
}

}  // namespace

void AddProfile(Server& server) {
    server.On(MT_USER_INFO, SendUserInfo);
    server.On(MT_ARCHIEMENT_INFO, SendAchievements);
    server.On(MT_RE_SEX, FlipSex);
    server.On(MT_RE_BIRTHDAY, SetBirthday);
    server.On(MT_RE_EMAIL, SetEmail);
    server.On(MT_RE_MOBILE, SetPhone);
    server.On(MT_RENAME, std::bind_front(Rename, std::ref(server)));
    server.On(MT_CHANGE_PASSWORD, ChangePassword);
}

}  // namespace standin
