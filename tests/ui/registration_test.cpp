/*
 * Runs pairs of user name and password through FindRegistrationFault and compares the message it
 * returns. Many rows break more than one rule, so the table also fixes the order in which the
 * rules are tried.
 */
#include "ui/entry/registration.h"

#include <gtest/gtest.h>

namespace {

TEST(Registration, NamesTheFirstRuleThatIsBroken) {
    // Takes the place of a missing fault in value_or, so that accepted and refused rows share one
    // comparison.
    constexpr std::string_view kAccepted;
    constexpr std::string_view kLength = "Tài khoản phải từ 6 đến 15 ký tự";
    constexpr std::string_view kLetters = "Tài khoản chỉ được phép sử dụng ký tự a-z, A-Z và 0-9";
    constexpr std::string_view kReserved = "Tên tài khoản có chứa các từ không được phép";
    // The name is judged before the password: "ab" with no password is told about its length.
    // Names of 6 and 15 characters pass while 5 and 16 fail. A password equals the name only when
    // the case agrees too, so "MinhAnh" is accepted for "minhanh".
    const struct {
        std::string_view userName;
        std::string_view password;
        std::string_view fault;
    } cases[] = {
        {"", "", "Mời bạn nhập thông tin tài khoản"},
        {"ab", "", kLength},
        {"abcde", "hoasen9", kLength},
        {"abcdef", "hoasen", kAccepted},
        {"abcdefghij12345", "hoasen9", kAccepted},
        {"abcdefghij123456", "hoasen9", kLength},
        {"user_01", "hoasen9", kLetters},
        {"Tuấn", "hoasen9", kLetters},  // four letters, but six bytes
        {"MyAdmin7", "", kReserved},
        {"cskh2024", "hoasen9", kReserved},
        {"player01", "hoasen9", kReserved},
        {"xQuanTri", "hoasen9", kReserved},
        {"minhanh", "", "Mời bạn nhập mật khẩu"},
        {"minhanh", "12345", "Mật khẩu phải có độ dài từ 6 ký tự trở lên"},
        {"minhanh", "minhanh", "Mật khẩu không được trùng với tên tài khoản"},
        {"minhanh", "MinhAnh", kAccepted},
        {"minhanh", "123456", "Mật khẩu dễ đoán, vui lòng nhập lại"},
    };
    for (const auto& [userName, password, fault] : cases) {
        EXPECT_EQ(FindRegistrationFault(userName, password).value_or(kAccepted), fault)
            << userName << " / " << password;
    }
}

}  // namespace
