// The Tài Xỉu round as the client knows it. It follows the server's stages and never enters one by itself.
#pragma once

#include <vector>

#include "games/taixiu/rules.h"

class CTaiXiuGame {
public:
    struct Bets {
        int bettors = 0;
        double total = 0;
        double own = 0;
    };

    void ProcessTaiXiuStage(int newStage, int seconds);
    // Reveals the result, whatever the stage.
    void ProcessOpen();

    bool IsUnderBowl() const { return peekMode && !opened; }
    // The newest round that has a result.
    long long LastFinishedRound() const { return stage == taixiu::Stage::kResult ? round : round - 1LL; }

    int round = 0;
    taixiu::Stage stage = taixiu::Stage::kWaiting;
    double countdown = 0;
    Bets tai;
    Bets xiu;
    double ownGold = 0;
    std::vector<int> recentResults;  // oldest first; 0 is Xỉu
    taixiu::Dice dice{};
    bool peekMode = false;  // "nặn": the player lifts the bowl himself
    bool opened = false;

private:
    void StartRound();
};
