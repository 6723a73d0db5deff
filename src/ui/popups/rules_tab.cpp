/*
 * Maps a game to its rules tab case by case, so the two enums need not share an order.
 */
#include "ui/popups/rules_tab.h"

RulesTab RulesTabOf(GameId game) {
    switch (game) {
        case GameId::kTienLen: return RulesTab::kTienLen;
        case GameId::kPhom: return RulesTab::kPhom;
        case GameId::kSam: return RulesTab::kSam;
        case GameId::kXiTo: return RulesTab::kXiTo;
        case GameId::kXocDia: return RulesTab::kXocDia;
        case GameId::kBaCay: return RulesTab::kBaCay;
        case GameId::kLieng: return RulesTab::kLieng;
        case GameId::kChan: return RulesTab::kChan;
        case GameId::kMauBinh: return RulesTab::kMauBinh;
        // Lô tô, for one, has no case above and lands here.
        default: return RulesTab::kTerms;
    }
}
