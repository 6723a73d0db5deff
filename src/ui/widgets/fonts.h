/*
 * Holds the resource paths of the regular and bold fonts.
 */
#pragma once

#include <string_view>

inline constexpr std::string_view kRegularFont = "res/quorvel/Font/UTM Avo.ttf";
inline constexpr std::string_view kBoldFont = "res/quorvel/Font/UTM AvoBold.ttf";
