// The values that an operator owns. Each comes from a TAMBERIN_* variable of the environment.
#pragma once

#include <string>

struct Endpoint;

namespace Config {

// TAMBERIN_SERVER, as host[:port].
Endpoint ServerAddress();
// TAMBERIN_FAN_PAGE.
std::string FanPage();

}  // namespace Config
