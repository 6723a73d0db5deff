// The values that an operator owns. Each comes from a TAMBERIN_* variable of the environment.
#pragma once

#include <string>

struct Endpoint;

namespace Config {

// TAMBERIN_SERVER, as host[:port].
Endpoint ServerAddress();
// TAMBERIN_FAN_PAGE.
std::string FanPage();
// The service numbers of the top-up SMS: TAMBERIN_SMS_CODE_1 to _3 for the rows 0 to 2, and
// TAMBERIN_SMS_AMOUNT.
std::string SmsCodeNumber(int row);
std::string SmsAmountNumber();

}  // namespace Config
