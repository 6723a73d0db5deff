#pragma once

#include "core/common/game_id.h"

// The tabs of the rules popup, from the top.
enum class RulesTab { kTerms, kHelp, kTienLen, kPhom, kSam, kXiTo, kXocDia, kBaCay, kLieng, kChan, kMauBinh };

inline constexpr int kRulesTabCount = static_cast<int>(RulesTab::kMauBinh) + 1;

// The terms, for a game that has no tab.
RulesTab RulesTabOf(GameId game);
