/*
 * Keeps finished rounds and answers the questions about them: recent results, best winners, a
 * player's history, dice statistics and one round in detail. Each round passes through Add, which
 * feeds both the running winnings and the capped list of rounds. The winnings therefore still
 * count rounds that have dropped off the list.
 */
#include "standin/taixiu_archive.h"

#include <ranges>
#include <set>

#include "core/net/message_type.h"
#include "games/taixiu/records.h"
#include "standin/lists.h"

namespace standin {
namespace {

using taixiu::Side;

constexpr int kRoundsKept = 125;
constexpr int kRecentResults = 20;
constexpr int kBettorsPerPage = 6;

// Pages count from 1, so page 2 skips the first 6 bets. A page past the end of this side writes a
// count of 0 and no rows.
void WriteBettors(CPacket& packet, const std::vector<TaiXiuBet>& bets, int page) {
    auto shown = bets | std::views::drop((page - 1) * kBettorsPerPage) | std::views::take(kBettorsPerPage);
    packet.WriteInt(std::ranges::distance(shown));
    for (const TaiXiuBet& bet : shown) {
        packet.WriteString(bet.time, kTimeWidth).WriteString(bet.player->displayName, kNameWidth);
        packet.WriteDouble(bet.amount).WriteDouble(0 /*refund*/);
    }
}

}  // namespace

std::vector<TaiXiuBet> TaiXiuRound::BetsOn(Side side) const {
    std::vector<TaiXiuBet> found = bets;
    std::erase_if(found, [side](const TaiXiuBet& bet) { return bet.side != side; });
    return found;
}

// Without a player it adds up everybody's bets on the side.
double TaiXiuRound::TotalOn(Side side, const Account* player) const {
    double total = 0;
    for (const TaiXiuBet& bet : bets) {
        if (bet.side == side && (!player || bet.player == player)) total += bet.amount;
    }
    return total;
}

// Counts people rather than bets: three bets by one player make one bettor.
int TaiXiuRound::BettorsOn(Side side) const {
    std::set<const Account*> bettors;
    for (const TaiXiuBet& bet : BetsOn(side)) bettors.insert(bet.player);
    return std::ssize(bettors);
}

Side TaiXiuRound::Winner() const {
    return taixiu::IsTai(taixiu::Sum(dice)) ? Side::kTai : Side::kXiu;
}

void TaiXiuArchive::Add(const TaiXiuRound& round) {
    // Losses count as 0, so this is the sum of the winning results and not a balance.
    for (const TaiXiuBet& bet : round.bets) winnings_[bet.player] += std::max(round.ResultOf(bet), 0.0);
    Remember(rounds_, round, kRoundsKept);
}

CPacket& TaiXiuArchive::WriteRecentResults(CPacket& packet) const {
    // Takes the 20 rounds at the front of the list and writes them from back to front.
    auto recent = rounds_ | std::views::take(kRecentResults) | std::views::reverse;
    packet.WriteInt(std::ssize(recent));
    for (const TaiXiuRound& round : recent) packet.WriteInt(static_cast<int>(round.Winner()));
    return packet;
}

CPacket TaiXiuArchive::Top() const {
    std::vector<std::pair<const Account*, double>> best(winnings_.begin(), winnings_.end());
    // The negated sum puts the largest first, and equal sums are ordered by the lower id, so ties
    // come out the same way each time.
    std::ranges::sort(best, {}, [](const auto& entry) { return std::pair(-entry.second, entry.first->id); });
    best.resize(std::min<size_t>(best.size(), taixiu::kTopRows));

    CPacket packet(MT_TAI_XIU_TOP);
    packet.WriteInt(std::ssize(best));
    for (const auto& [player, won] : best)
        packet.WriteString(player->userName, kNameWidth)
            .WriteString(player->displayName, kNameWidth)
            .WriteDouble(won);
    return packet;
}

CPacket TaiXiuArchive::HistoryOf(const Account& player) const {
    // Points into rounds_ instead of copying. That holds because nothing changes the list before
    // the packet is written.
    std::vector<std::pair<const TaiXiuRound*, const TaiXiuBet*>> own;
    for (const TaiXiuRound& round : rounds_) {
        // Within a round, the bet placed last comes first.
        for (const TaiXiuBet& bet : round.bets | std::views::reverse) {
            if (bet.player == &player && own.size() < taixiu::kHistoryRows) own.emplace_back(&round, &bet);
        }
    }

    CPacket packet(MT_TAI_XIU_LICH_SU);
    packet.WriteInt(std::ssize(own));
    for (const auto& [round, bet] : own) {
        packet.WriteInt(round->number).WriteString(bet->time, kTimeWidth);
        packet.WriteInt(static_cast<int>(bet->side)).WriteInt(taixiu::Sum(round->dice));
        packet.WriteDouble(bet->amount).WriteDouble(0 /*refund*/).WriteDouble(round->ResultOf(*bet));
    }
    return packet;
}

CPacket TaiXiuArchive::Statistics() const {
    CPacket packet(MT_TAI_XIU_THONG_KE);
    packet.WriteInt(std::ssize(rounds_));
    for (const TaiXiuRound& round : rounds_) {
        packet.WriteInt(round.number);
        for (const int die : round.dice) packet.WriteInt(die);
    }
    return packet;
}

// An unknown round is answered with no dice, which the client shows as a void one.
CPacket TaiXiuArchive::Detail(int number, int page) const {
    const auto found = std::ranges::find(rounds_, number, &TaiXiuRound::number);
    const TaiXiuRound round = found == rounds_.end() ? TaiXiuRound{.number = number} : *found;
    const std::vector<TaiXiuBet> tai = round.BetsOn(Side::kTai);
    const std::vector<TaiXiuBet> xiu = round.BetsOn(Side::kXiu);
    const int longer = std::max(std::ssize(tai), std::ssize(xiu));
    // Both sides share one page number, so the longer list decides: 13 bets against 4 give (13 +
    // 5) / 6 = 3 pages, the last with one row for the first side and none for the other. Without
    // bets there is still one page.
    const int pages = std::max((longer + kBettorsPerPage - 1) / kBettorsPerPage, 1);
    // The page comes from the client. Below 1 it would make WriteBettors skip a negative number of
    // bets.
    page = std::clamp(page, 1, pages);

    CPacket packet(MT_TAI_XIU_THONG_KE_PHIEN);
    packet.WriteInt(number).WriteInt(page).WriteString(round.time, kTimeWidth);
    for (const int die : round.dice) packet.WriteInt(die);
    for (const Side side : {Side::kTai, Side::kXiu}) packet.WriteDouble(round.TotalOn(side)).WriteDouble(0);
    packet.WriteInt(pages);
    WriteBettors(packet, tai, page);
    WriteBettors(packet, xiu, page);
    return packet;
}

}  // namespace standin
