#include "account/profile/profile_rules.h"

#include <algorithm>

#include "core/common/common.h"
#include "core/common/level.h"
#include "ui/entry/registration.h"

namespace {

constexpr std::size_t kMinPasswordBytes = 6;
constexpr int kLastDay = 31;
constexpr int kLastMonth = 12;
constexpr int kFirstBirthYear = 1916;
constexpr int kLastBirthYear = 2015;
constexpr int kEmptyBarWidth = 20;
constexpr int kFullBarWidth = 202;

constexpr std::string_view kBadDay = "Ngày sinh không hợp lệ";
constexpr std::string_view kBadMonth = "Tháng sinh không hợp lệ";
constexpr std::string_view kBadYear = "Năm sinh không hợp lệ";

// Whether the text holds only digits.
bool CheckAccountID(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

InputFault FindNameFault(std::string_view name, std::string_view current) {
    if (name.empty()) return "Mời bạn nhập Tên Nhân Vật";
    if (HoldsReservedWord(name)) return "Tên Nhân Vật có chứa các từ không được phép";
    if (name == current) return "Tên Nhân Vật mới không được trùng Tên Nhân Vật cũ";
    return std::nullopt;
}

InputFault FindPasswordFault(std::string_view password) {
    if (password.empty()) return "Mời bạn nhập mật khẩu mới";
    if (password.size() < kMinPasswordBytes) return "Mật khẩu phải có độ dài từ 6 ký tự trở lên";
    return std::nullopt;
}

InputFault FindPhoneFault(std::string_view phone, std::string_view current) {
    if (phone.empty()) return "Mời bạn nhập số Điện Thoại";
    if (phone == current) return "Số Điện Thoại mới không được trùng số Điện Thoại cũ";
    return std::nullopt;
}

InputFault FindEmailFault(std::string_view email, std::string_view current) {
    if (email.empty()) return "Mời bạn nhập Email";
    if (email == current) return "Email mới không được trùng Email cũ";
    return std::nullopt;
}

// Whether the month has such a day is left to the server.
InputFault FindBirthdayFault(std::string_view day, std::string_view month, std::string_view year,
                             Birthday current) {
    if (day.empty()) return "Mời bạn nhập ngày sinh";
    if (month.empty()) return "Mời bạn nhập tháng sinh";
    if (year.empty()) return "Mời bạn nhập năm sinh";

    const Birthday typed{CCommon::ParseInt(day), CCommon::ParseInt(month), CCommon::ParseInt(year)};
    if (typed == current) return "Ngày sinh mới không được trùng ngày sinh cũ";
    if (!CheckAccountID(day)) return kBadDay;
    if (!CheckAccountID(month)) return kBadMonth;
    if (!CheckAccountID(year)) return kBadYear;
    if (typed.day < 1 || typed.day > kLastDay) return kBadDay;
    if (typed.month < 1 || typed.month > kLastMonth) return kBadMonth;
    if (typed.year < kFirstBirthYear || typed.year > kLastBirthYear) return kBadYear;
    return std::nullopt;
}

std::vector<Achievement> ParseAchievements(std::string_view results) {
    std::vector<Achievement> achievements;
    for (const std::string& record : CCommon::SplitString(results, '|')) {
        const std::vector<std::string> fields = CCommon::SplitString(record, ',');
        if (fields.size() < 4) continue;
        achievements.push_back({GameId{CCommon::ParseInt(fields[0])}, fields[1], fields[2], fields[3]});
    }
    return achievements;
}

int LevelBarWidth(int exp) {
    const int level = CCommon::GetLevelByExp(exp);
    const long long start = CCommon::GetExpByLevel(level - 1);
    const long long span = CCommon::GetExpByLevel(level) - start;
    if (span == 0) return kFullBarWidth;
    return static_cast<int>(std::max<long long>(kFullBarWidth * (exp - start) / span, kEmptyBarWidth));
}
