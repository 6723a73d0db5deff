// The slot machine. The lines win by chance, but the prizes come in a fixed rota, so that a newcomer meets
// them all within a few minutes.
#include <cmath>
#include <deque>

#include "games/slot/records.h"
#include "games/slot/rooms.h"
#include "standin/lists.h"
#include "standin/server.h"
#include "standin/slot_reels.h"

namespace standin {
namespace {

using namespace slot;

constexpr int kRandomStream = MT_SLOT_QUAY;
// AddEarlierWinners multiplies by 1,370 - 190 * place, which is positive up to place 7, so more
// than eight rows would bring negative amounts.
constexpr int kFirstTopRows = 6;
constexpr int kSecondsBetweenFirstTopRows = 2'833;
constexpr double kBigWinLineBets = 100;
constexpr double kFreshJackpotLineBets = 5'000;
constexpr double kJackpotShare = 0.02;  // of each stake

constexpr int kFreeSpins = 3;      // played in the same answer
constexpr int kKeptFreeSpins = 5;  // left for the player to ask for
constexpr int kChestKeys = 2;
constexpr int kRotaLength = 20;

// The caller counts from 1, so a guest's third paid spin is the first with a prize. After spin 20
// the rota starts over, and spin 23 gives free spins again. Kept free spins are not counted and do
// not move a guest along it.
SlotPrize PrizeOf(int paidSpin) {
    switch (paidSpin % kRotaLength) {
        case 3: return SlotPrize::kFreeSpins;
        case 5:
        case 17: return SlotPrize::kChests;
        case 9: return SlotPrize::kKeptFreeSpins;
        case 13: return SlotPrize::kJackpot;
        default: return SlotPrize::kNone;
    }
}

CPacket SpinAnswer(const CSlotSpin& spin) {
    CPacket packet(MT_SLOT_QUAY);
    packet.WriteInt(std::ssize(spin.results));
    for (const CSlotResult& result : spin.results) {
        WriteInts(WriteInts(packet, result.symbols), result.winningLines).WriteInt(result.isJackpot);
        // The chests' total is folded into the first result, which is told apart by its address
        // because two results may hold equal values. The wins in the answer thus add up to the
        // totalWin that Book credits.
        packet.WriteDouble(result.win + (&result == &spin.results.front() ? spin.chests.total : 0));
    }
    packet.WriteDouble(spin.balance).WriteDouble(0).WriteInt(spin.isFree).WriteInt(spin.freeSpins);
    packet.WriteInt(spin.chests.multiplier).WriteInt(std::ssize(spin.chests.values));
    for (const double value : spin.chests.values) packet.WriteDouble(value);
    return packet;
}

class SlotMachine {
public:
    explicit SlotMachine(Server& server) : server_(server), random_(server.options.seed, kRandomStream) {
        for (int room = 0; room < kRoomCount; ++room) jackpots_[room] = kFreshJackpotLineBets * LineBet(room);
    }

    void SendJackpots(Account& player, CPacket& /*request*/) {
        player.Send(Jackpots(MT_NOTIFY_SLOT_JACK_POT));
    }

    void EnterRoom(Account& player, CPacket& request) {
        const double lineBet = request.ReadDouble();
        for (int room = 1; room < kRoomCount; ++room) {
            if (LineBet(room) != lineBet) continue;
            const KeptSpins& kept = guests_[player.id].kept[room];
            CPacket answer = Jackpots(MT_GAME_SLOT_JACK_POT);
            answer.WriteInt(kept.count);
            if (kept.count > 0) WriteInts(answer, kept.lines);
            player.Send(answer);
        }
    }

    void Spin(Account& player, CPacket& request) {
        const int room = request.ReadInt();
        LineFlags lines;
        for (bool& on : lines) on = request.ReadInt() == 1;
        if (room < 0 || room >= kRoomCount) return;

        Guest& guest = guests_[player.id];
        KeptSpins& kept = guest.kept[room];
        // Kept spins of this room go before paid ones and use the lines saved with them, not those
        // just sent. The flag is taken now because PlayKeptSpin lowers the count and PlayPaidSpin
        // may set it.
        const bool isFree = kept.count > 0;
        const double stake =
            isFree ? 0 : static_cast<double>(std::ranges::count(lines, true)) * LineBet(room);
        // With no line on, the stake is 0 and the request is dropped, which upholds SpinReels'
        // demand for at least one line. Kept lines passed this test with their paid spin. The
        // trial room asks for no gold.
        if (!isFree && (stake == 0 || (room != kTrialRoom && stake > player.gold))) return;

        CSlotSpin spin = isFree ? PlayKeptSpin(room, kept) : PlayPaidSpin(room, lines, guest);
        // The gold before this spin: Book moves stake and win only after the answer has been sent.
        spin.balance = player.gold;
        spin.totalWin = spin.chests.total;
        for (const CSlotResult& result : spin.results) spin.totalWin += result.win;
        player.Send(SpinAnswer(spin));
        if (room != kTrialRoom) Book(player, room, stake, spin);
    }

    void Gamble(Account& player, CPacket& request) {
        const int choice = request.ReadInt();
        Guest& guest = guests_[player.id];
        // Taking the stake out at once means that a win can be gambled only once and that stopping
        // gives up the chance. The cap matters when the gold has shrunk since the win.
        const double stake = std::min(std::exchange(guest.gambleStake, 0), player.gold);
        const bool plays = choice != kGambleStop && stake > 0;
        const bool won = plays && random_.OneIn(2);
        // The win is already in the player's gold, so a loss takes the stake away and a success
        // adds only the difference. A stake of 1,000 becomes 2,000 less the fee on 1,000, rounded
        // down.
        const double amount = won ? std::floor(2 * stake - kGambleFee * stake) : 0;
        if (plays) player.gold += amount - stake;
        // A won amount becomes the next stake until the count reaches kLastDoubling. After a loss
        // the amount is 0, which ends the run until Book sets a new stake.
        if (plays && ++guest.doublings < kLastDoubling) guest.gambleStake = amount;

        CPacket answer(MT_SLOT_GAMEX2);
        answer.WriteInt(plays ? choice : kGambleStop).WriteInt(won).WriteInt(guest.doublings);
        player.Send(answer.WriteDouble(amount).WriteDouble(player.gold));
    }

    void SendTop(Account& player, CPacket& /*request*/) {
        AddEarlierWinners();
        CPacket answer(MT_TOP_SLOT);
        answer.WriteInt(std::ssize(top_));
        for (const TopRow& row : top_) {
            answer.WriteString(row.time, kTimeWidth).WriteString(row.userName, kNameWidth);
            answer.WriteString(row.displayName, kNameWidth).WriteDouble(row.amount).WriteInt(row.isJackpot);
        }
        player.Send(answer);
    }

    void SendLog(Account& player, CPacket& /*request*/) {
        const std::deque<LogRow>& log = guests_[player.id].log;
        CPacket answer(MT_ME_SLOT);
        answer.WriteInt(std::ssize(log));
        for (const LogRow& row : log) {
            answer.WriteString(row.time, kTimeWidth).WriteDouble(row.lineBet);
            answer.WriteDouble(row.stake).WriteDouble(row.change);
        }
        player.Send(answer);
    }

private:
    struct KeptSpins {
        int count = 0;
        LineFlags lines{};
    };
    struct Guest {
        int paidSpins = 0;
        std::array<KeptSpins, kRoomCount> kept;
        double gambleStake = 0;
        int doublings = 0;
        std::deque<LogRow> log;
    };

    // No prize is passed on, so kept spins cannot bring further ones. The count sent is what
    // remains: five kept spins answer 4, 3, 2, 1 and 0.
    CSlotSpin PlayKeptSpin(int room, KeptSpins& kept) {
        return {.results = {SpinReels(random_, kept.lines, LineBet(room), SlotPrize::kNone)},
                .isFree = true,
                .freeSpins = --kept.count};
    }

    CSlotSpin PlayPaidSpin(int room, const LineFlags& lines, Guest& guest) {
        const SlotPrize prize = PrizeOf(++guest.paidSpins);
        CSlotSpin spin{.results = {SpinReels(random_, lines, LineBet(room), prize)}};
        switch (prize) {
            case SlotPrize::kNone: break;
            case SlotPrize::kChests: spin.chests = FillChests(LineBet(room)); break;
            case SlotPrize::kJackpot:
                // The pot comes on top of the 150 line bets that five jars pay as a line, and a
                // fresh one takes its place. Book adds the share of this stake later, so it goes
                // into the new pot.
                spin.results[0].win += std::exchange(jackpots_[room], kFreshJackpotLineBets * LineBet(room));
                break;
            case SlotPrize::kKeptFreeSpins:
                spin.freeSpins = kKeptFreeSpins;
                guest.kept[room] = {kKeptFreeSpins, lines};
                break;
            case SlotPrize::kFreeSpins:
                spin.freeSpins = kFreeSpins;
                for (int i = 0; i < kFreeSpins; ++i) {
                    spin.results.push_back(SpinReels(random_, lines, LineBet(room), SlotPrize::kNone));
                }
        }
        return spin;
    }

    // The values begin with two zeros, the keys, followed by kChestPicks prizes of 2 to 12 line
    // bets. All the prizes are paid, so the shuffle changes only where they lie, not the total.
    CSlotChests FillChests(double lineBet) {
        CSlotChests chests{.values = std::vector<double>(kChestKeys), .multiplier = 1};
        for (int pick = 0; pick < kChestPicks; ++pick) {
            chests.total += chests.values.emplace_back(lineBet * random_.Between(2, 12));
        }
        random_.Shuffle(chests.values);
        return chests;
    }

    void Book(Account& player, int room, double stake, const CSlotSpin& spin) {
        player.gold += spin.totalWin - stake;
        // Rounded down to whole gold: a stake of 1,290 adds 25, and one of 40 adds nothing.
        jackpots_[room] += std::floor(kJackpotShare * stake);
        server_.Broadcast(Jackpots(MT_NOTIFY_SLOT_JACK_POT));

        Guest& guest = guests_[player.id];
        // Replaces what was left to gamble from the spin before, even when this one won nothing.
        guest.gambleStake = spin.totalWin;
        guest.doublings = 0;
        const std::string now = server_.clock.TimeText();
        Remember(guest.log, {now, LineBet(room), stake, spin.totalWin - stake}, kListRows);
        if (spin.totalWin <= kBigWinLineBets * LineBet(room)) return;
        Remember(top_, {now, player.userName, player.displayName, spin.totalWin, spin.results[0].isJackpot},
                 kListRows);
    }

    // So that the list is never bare.
    void AddEarlierWinners() {
        for (const Account& bot : server_.accounts.All()) {
            const auto place = static_cast<int>(top_.size());
            // Real winners count towards the six rows, so with four of them only two bots are
            // added, and with six none.
            if (place >= kFirstTopRows) return;
            if (!bot.isBot) continue;
            const bool isJackpot = place % 3 == 2;
            // Places 2 and 5 show jackpots. Place 0 gets 100 * 1,370 = 137,000 and place 2 gets
            // 5,000 * 990 = 4,950,000.
            const double amount =
                (isJackpot ? kFreshJackpotLineBets : kBigWinLineBets) * (1'370 - 190 * place);
            top_.push_back({server_.clock.TimeText(kSecondsBetweenFirstTopRows * (place + 1)), bot.userName,
                            bot.displayName, amount, isJackpot});
        }
    }

    CPacket Jackpots(MessageType type) const {
        CPacket packet(type);
        packet.WriteInt(kRoomCount - 1);
        for (int room = 1; room < kRoomCount; ++room) packet.WriteDouble(jackpots_[room]);
        return packet;
    }

    Server& server_;
    Random random_;
    std::array<double, kRoomCount> jackpots_{};
    // Entries appear on first use. A std::map keeps its elements in place, so a reference to one
    // guest survives the adding of others.
    std::map<int, Guest> guests_;  // by user id
    std::deque<TopRow> top_;
};

}  // namespace

void AddSlot(Server& server) {
    SlotMachine* machine = &server.Feature<SlotMachine>();
    server.On(MT_NOTIFY_SLOT_JACK_POT, std::bind_front(&SlotMachine::SendJackpots, machine));
    server.On(MT_GAME_SLOT_JACK_POT, std::bind_front(&SlotMachine::EnterRoom, machine));
    server.On(MT_SLOT_QUAY, std::bind_front(&SlotMachine::Spin, machine));
    server.On(MT_SLOT_GAMEX2, std::bind_front(&SlotMachine::Gamble, machine));
    server.On(MT_TOP_SLOT, std::bind_front(&SlotMachine::SendTop, machine));
    server.On(MT_ME_SLOT, std::bind_front(&SlotMachine::SendLog, machine));
}

}  // namespace standin
