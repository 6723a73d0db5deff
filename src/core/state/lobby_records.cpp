/*
 * Splits a birthday text into numbers, and sorts tables in place by status and then by bet.
 */
#include "core/state/lobby_records.h"

#include <utility>

#include "core/common/common.h"

void CLobbyClient::SetBirthday(const std::string& text) {
    birthday = text;
    // "5/17/1990 00:00" is cut at the space and gives month 5, day 17 and year 1990. Without a
    // space the whole text is used.
    const auto date = CCommon::SplitString(text.substr(0, text.find(' ')), '/');
    // With fewer than three parts the text is kept, but the three numbers stay as they were.
    if (date.size() < 3) return;
    birthMonth = CCommon::ParseInt(date[0]);
    birthDay = CCommon::ParseInt(date[1]);
    birthYear = CCommon::ParseInt(date[2]);
}

void SortTableByStatus(std::span<CLobbyGame> tables) {
    const auto key = [](const CLobbyGame& table) { return std::pair(table.GetStatusOrder(), table.bet); };
    // An exchange sort, which also settles the order of equal rows.
    for (auto row = tables.begin(); row != tables.end(); ++row) {
        for (auto later = row + 1; later != tables.end(); ++later) {
            // Pairs compare by status first, so (1, 500) comes before (2, 100). Equal keys are not
            // swapped.
            if (key(*later) < key(*row)) std::iter_swap(row, later);
        }
    }
}
