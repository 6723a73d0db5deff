// The slot machine's two lists: the greatest wins of everybody, and the player's own last spins.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "ui/widgets/row_list.h"

struct CSlotTopRow {
    std::string time;
    std::string userName;
    std::string displayName;
    double amount = 0;
    bool isJackpot = false;
};

struct CSlotLogRow {
    std::string time;
    double lineBet = 0;
    double stake = 0;
    double change = 0;
};

// A panel of twenty rows. Those without a record show dots.
class CGrSlotList {
public:
    static constexpr int kRowCount = 20;

    // `columns` names the texts of a row.
    CGrSlotList(platform::Node& panel, std::vector<const char*> columns);

    void Open();
    void Hide();
    void UpdateTOP(std::span<const CSlotTopRow> records);
    void UpdateME(std::span<const CSlotLogRow> records);

private:
    void Fill(std::size_t records, const CGrRowList::Filler& fill);

    platform::Node& panel_;
    std::vector<const char*> columns_;
    CGrRowList rows_;
};
