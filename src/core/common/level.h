// Experience points give a level from 1 to 99, and the level gives a rank title.
#pragma once

#include <string_view>

namespace CCommon {

int GetLevelByExp(int exp);
// The most experience that still counts as the level.
int GetExpByLevel(int level);
std::string_view GetLevelNameByLevel(int level);

}  // namespace CCommon
