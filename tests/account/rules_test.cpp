// The checks of the account's forms, and the numbers that its screens work out.

#include <climits>

#include <gmock/gmock.h>

#include "account/profile/profile_rules.h"
#include "account/shop/shop_rules.h"

namespace {

// An empty text in a case means that no fault is expected, since value_or turns a missing fault
// into "".
void ExpectFaults(std::initializer_list<std::pair<InputFault, std::string_view>> cases) {
    for (int row = 0; const auto& [fault, text] : cases)
        EXPECT_EQ(fault.value_or(""), text) << "row " << row++;
}

// The rows also fix the order of the checks. "player 7" is both forbidden and equal to the old
// name, and the forbidden words are reported. A short card code is reported before a short serial;
// 8 characters fail and 9 pass. Names are compared with regard to case, so "lan" may replace
// "Lan".
TEST(AccountForms, RefuseWithTheFirstBrokenRule) {
    ExpectFaults({
        {FindNameFault("", "Lan"), "Mời bạn nhập Tên Nhân Vật"},
        {FindNameFault("player 7", "player 7"), "Tên Nhân Vật có chứa các từ không được phép"},
        {FindNameFault("Lan", "Lan"), "Tên Nhân Vật mới không được trùng Tên Nhân Vật cũ"},
        {FindNameFault("lan", "Lan"), ""},
        {FindNameFault("Ádmin", "Lan"), ""},
        {FindPasswordFault(""), "Mời bạn nhập mật khẩu mới"},
        {FindPasswordFault("12345"), "Mật khẩu phải có độ dài từ 6 ký tự trở lên"},
        {FindPasswordFault("ệệ"), ""},
        {FindPhoneFault("", ""), "Mời bạn nhập số Điện Thoại"},
        {FindPhoneFault("09", "09"), "Số Điện Thoại mới không được trùng số Điện Thoại cũ"},
        {FindEmailFault("", ""), "Mời bạn nhập Email"},
        {FindEmailFault("a@b", "a@b"), "Email mới không được trùng Email cũ"},
        {FindCardFault("", ""), "Bạn chưa nhập mã thẻ"},
        {FindCardFault("1", ""), "Bạn chưa nhập số serial"},
        {FindCardFault("12345678", "1"), "Mã thẻ sai định dạng"},
        {FindCardFault("123456789", "12345678"), "Số serial sai định dạng"},
        {FindCardFault("123456789", "123456789"), ""},
    });
}

TEST(AccountForms, BirthdayMustBeNewAndInRange) {
    // The old birthday is fixed at 5 July 1990. "5a" reads as 5 and "07" as 7, so that row counts
    // as unchanged. The month is judged before the day, as "00" with "1a" shows. Years from 1916
    // to 2015 pass, and 31 February does too, because days are not matched to months.
    const auto fault = [](auto... boxes) { return FindBirthdayFault(boxes..., {5, 7, 1990}); };
    ExpectFaults({
        {fault("", "", ""), "Mời bạn nhập ngày sinh"},
        {fault("1", "", ""), "Mời bạn nhập tháng sinh"},
        {fault("1", "1", ""), "Mời bạn nhập năm sinh"},
        {fault("5a", "07", "1990"), "Ngày sinh mới không được trùng ngày sinh cũ"},
        {fault("00", "1a", "1990"), "Tháng sinh không hợp lệ"},
        {fault("00", "1", "1990"), "Ngày sinh không hợp lệ"},
        {fault("32", "1", "1990"), "Ngày sinh không hợp lệ"},
        {fault("1", "13", "1990"), "Tháng sinh không hợp lệ"},
        {fault("1", "1", "1915"), "Năm sinh không hợp lệ"},
        {fault("1", "1", "2016"), "Năm sinh không hợp lệ"},
        {fault("31", "2", "1916"), ""},
        {fault("1", "12", "2015"), ""},
    });
}

TEST(LevelBar, FillsThroughEachLevelWithoutOverflow) {
    // At 100 the bar is full at 202, and at 101 the next level starts at 20, which is also the
    // width for INT_MIN. The largest values must end at 202 and not wrap around.
    const std::pair<int, int> cases[] = {{100, 202},    {101, 20},         {155, 101},
                                         {INT_MIN, 20}, {1037362880, 202}, {INT_MAX, 202}};
    for (const auto& [exp, width] : cases) EXPECT_EQ(LevelBarWidth(exp), width) << exp;
}

}  // namespace
