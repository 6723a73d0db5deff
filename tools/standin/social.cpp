// Other players: friends, the lobby's idlers, the top lists, invitations and table chat. Bots idle in the
// lobby, say yes to everything, and now and then approach a person who lingers there.
#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "standin/server.h"
#include "standin/table.h"

namespace standin {
namespace {

constexpr int kIdlers = 14;
// Must not exceed kIdlers, because FriendsOf takes these from the front of the idlers' list.
constexpr int kFirstFriends = 6;
constexpr int kMostFriends = 12;
constexpr int kMostRows = 10;  // of the lobby's list and of a top list
constexpr int kStatusWidth = 50;
constexpr int kNobody = -1;

constexpr double kAnswerSeconds = 2;
constexpr double kApproachSeconds = 60;

constexpr auto kReplies = std::to_array<std::string_view>({"Chúc may mắn nhé!", "Chơi vui nhé!", "Hay quá!"});

enum ErrorCode { kFriendListFull = 7, kFriendIsSelf = 8, kAlreadyFriends = 9 };

CPacket& WriteNames(CPacket& packet, const Account& user) {
    return packet.WriteString(user.userName, kNameWidth).WriteString(user.displayName, kNameWidth);
}

// Every fifth bot is away, so that the lists show both states.
bool IsOnline(const Account& user) {
    return user.isBot ? user.id % 5 != 0 : user.session != nullptr;
}

CPacket ChatLine(const Account& speaker, std::string_view text) {
    return CPacket(MT_GAME_CHAT).WriteInt(speaker.id).WriteString(text, std::ssize(text) + 1);
}

CPacket Invitation(const Account& host, const Table& table) {
    CPacket packet(MT_INVITE);
    packet.WriteInt(static_cast<int>(table.Game())).WriteInt(table.Id()).WriteDouble(table.Bet());
    return WriteNames(packet, host);
}

CPacket FriendRequest(const Account& asker) {
    return CPacket(MT_ADD_FRIEND).WriteInt(asker.id).WriteString(asker.displayName, kNameWidth);
}

class Social {
public:
    explicit Social(Server& server)
        : server_(server), timers_(server.clock), random_(server.options.seed, MT_ADD_FRIEND) {}

    void SendFriends(Account& player, CPacket& /*request*/) {
        const std::set<int>& friends = FriendsOf(player);
        CPacket list(MT_FRIEND_LIST);
        list.WriteInt(std::ssize(friends));
        for (const int id : friends) {
            // Ids enter a friends set only from existing accounts, and the lookup relies on those
            // accounts still being there.
            const Account& user = *server_.accounts.FindById(id);
            // The id goes out twice: first as a sign of presence, with -1 for someone who is away,
            // then as the real id in either case.
            WriteNames(list.WriteInt(IsOnline(user) ? id : kNobody).WriteInt(id), user);
            list.WriteDouble(user.gold).WriteInt(0).WriteInt(user.table ? user.table->Id() : kNobody);
        }
        player.Send(list);
    }

    void SendLobbyUsers(Account& player, CPacket& /*request*/) {
        std::vector<const Account*> users = Everybody();
        std::erase_if(users, [](const Account* user) { return user->table || !IsOnline(*user); });
        // People first, then the newest bots, who are no friends yet.
        std::ranges::sort(users, {}, [](const Account* user) { return std::pair(user->isBot, -user->id); });
        CPacket list(MT_USER_LOBBY);
        for (const Account* user : CountRows(list, users)) {
            WriteNames(list.WriteInt(user->id).WriteInt(0), *user).WriteString(user->avatarUrl, kUrlWidth);
            list.WriteDouble(user->gold).WriteInt(user->experience).WriteString("", kStatusWidth);
        }
        player.Send(list);
    }

    void SendTop(Account& player, CPacket& request) {
        const int kind = request.ReadInt();
        std::vector<const Account*> users = Everybody();
        // Kind 0 ranks by gold and any other number by experience, highest first. The stable sort
        // leaves equal users in the order of the accounts.
        std::ranges::stable_sort(users, std::greater(), [kind](const Account* user) {
            return kind == 0 ? user->gold : user->experience;
        });
        CPacket list(MT_TOP_USERS);
        for (const Account* user : CountRows(list.WriteInt(kind), users)) {
            list.WriteInt(0).WriteString(user->avatarUrl, kUrlWidth).WriteInt(user->experience);
            list.WriteInt(IsOnline(*user)).WriteInt(0).WriteInt(0).WriteInt(0).WriteDouble(user->gold);
            WriteNames(list, *user).WriteInt(user->id);
        }
        player.Send(list);
    }

    void AskFriend(Account& player, CPacket& request) {
        Account* other = server_.accounts.FindById(request.ReadInt());
        if (!other) return;
        const auto refuse = [&](ErrorCode code) { player.Send(CPacket(MT_NOTIFY_ERROR).WriteInt(code)); };
        // The order of the tests decides which code is sent: a player with a full list who asks an
        // existing friend hears of the friendship, not of the full list.
        if (other == &player) return refuse(kFriendIsSelf);
        if (FriendsOf(player).contains(other->id)) return refuse(kAlreadyFriends);
        if (std::ssize(FriendsOf(player)) >= kMostFriends) return refuse(kFriendListFull);
        // A person gets the request and becomes a friend only through AcceptFriend, while a bot
        // agrees by itself after two seconds. Both accounts must keep their address until that
        // timer fires.
        if (!other->isBot) return other->Send(FriendRequest(player));
        timers_.After(kAnswerSeconds, [this, &player, other] { Befriend(player, *other); });
    }

    void AcceptFriend(Account& player, CPacket& request) {
        if (Account* asker = server_.accounts.FindById(request.ReadInt())) Befriend(player, *asker);
    }

    void RemoveFriend(Account& player, CPacket& request) { FriendsOf(player).erase(request.ReadInt()); }

    void Invite(Account& player, CPacket& request) {
        Account* guest = server_.accounts.FindById(request.ReadInt());
        if (!guest || !player.table) return;
        if (!guest->isBot) return guest->Send(Invitation(player, *player.table));
        // Two seconds can change everything, so the state is tested when the timer fires: the host
        // may have left, the table filled up or the bot sat down elsewhere. The bot joins the
        // table where the host is by then.
        timers_.After(kAnswerSeconds, [&player, guest] {
            Table* table = player.table;
            if (table && !table->IsFull() && !guest->table && guest->gold >= table->MinimumGold())
                table->Join(*guest);
        });
    }

    void Chat(Account& player, CPacket& request) {
        if (!player.table) return;
        request.Skip(kIntSize);  // the speaker, who is known
        player.table->Broadcast(ChatLine(player, request.ReadString(request.BytesLeft())));
        // The table is looked up again, since the speaker may have left or moved meanwhile. The
        // pick runs over all taken chairs, the speaker's included, and a person who is picked
        // stays silent: with one person and three bots, about three lines in four are answered.
        timers_.After(kAnswerSeconds, [this, &player] {
            if (!player.table || player.table->TakenChairs().empty()) return;
            const Account& other = *player.table->At(random_.Pick(player.table->TakenChairs()));
            if (other.isBot) player.table->Broadcast(ChatLine(other, random_.Pick(kReplies)));
        });
    }

    // Goes on for as long as this login lasts. The client shows nothing of it until its settings allow it.
    void ApproachLater(Account& player) {
        // The login number is copied now. After a new login it no longer matches, so the old chain
        // ends by itself and only the one started by that login goes on. While the player sits at
        // a table, the chain keeps running without approaching him.
        timers_.After(kApproachSeconds, [this, &player, login = player.logins] {
            if (!player.session || player.logins != login) return;
            if (!player.table) Approach(player);
            ApproachLater(player);
        });
    }

private:
    // Writing the count and cutting the rows in one place keeps the two equal, at ten or fewer.
    // The span only views the vector, which must outlive the loop over it.
    static std::span<const Account* const> CountRows(CPacket& list,
                                                     const std::vector<const Account*>& users) {
        const int count = std::min<int>(std::ssize(users), kMostRows);
        list.WriteInt(count);
        return std::span(users).first(count);
    }

    const std::vector<Account*>& Idlers() {
        // The bots are made on first need, with 200,000 to 90,000,000 gold, and later calls find
        // all fourteen in place.
        while (std::ssize(idlers_) < kIdlers) {
            idlers_.push_back(&server_.accounts.AddBot(random_.Between(200, 90'000) * 1000.0));
        }
        return idlers_;
    }

    std::vector<const Account*> Everybody() {
        // Called for its effect: the bots must exist before the accounts are walked, or the first
        // list would lack them.
        Idlers();
        std::vector<const Account*> users;
        for (const Account& user : server_.accounts.All()) users.push_back(&user);
        return users;
    }

    std::set<int>& FriendsOf(const Account& player) {
        // Only the first lookup fills the set with six idlers. A player who removes every friend
        // keeps an empty set and does not get them back.
        const auto [entry, isNew] = friends_.try_emplace(player.id);
        for (int index = 0; isNew && index < kFirstFriends; ++index)
            entry->second.insert(Idlers()[index]->id);
        return entry->second;
    }

    // Each side gets the other in its set and is told the other's id and name. A set ignores a
    // second insert, so repeating this changes neither.
    void Befriend(const Account& first, const Account& second) {
        for (const auto& [user, other] : {std::pair(&first, &second), std::pair(&second, &first)}) {
            FriendsOf(*user).insert(other->id);
            user->Send(CPacket(MT_ACCEPT_FRIEND)
                           .WriteInt(1)
                           .WriteInt(other->id)
                           .WriteString(other->displayName, kNameWidth));
        }
    }

    void Approach(Account& player) {
        const Account& bot = *random_.Pick(Idlers());
        // No other bot is tried, so the player hears nothing until the next minute.
        if (!IsOnline(bot) || bot.table) return;
        // A bot asks for friendship first and sends invitations only once it is a friend.
        if (!FriendsOf(player).contains(bot.id)) return player.Send(FriendRequest(bot));
        player.Send(Invitation(bot, server_.tables.With(GameId::kTienLen, Company::kWaiting)));
    }

    Server& server_;
    Timers timers_;
    Random random_;
    std::vector<Account*> idlers_;
    std::map<int, std::set<int>> friends_;  // ids, by id
};

}  // namespace

void AddSocial(Server& server) {
    Social* social = &server.Feature<Social>();
    server.OnLogin(std::bind_front(&Social::ApproachLater, social));
    server.On(MT_FRIEND_LIST, std::bind_front(&Social::SendFriends, social));
    server.On(MT_USER_LOBBY, std::bind_front(&Social::SendLobbyUsers, social));
    server.On(MT_TOP_USERS, std::bind_front(&Social::SendTop, social));
    server.On(MT_ADD_FRIEND, std::bind_front(&Social::AskFriend, social));
    server.On(MT_ACCEPT_FRIEND, std::bind_front(&Social::AcceptFriend, social));
    server.On(MT_REMOVE_FRIEND, std::bind_front(&Social::RemoveFriend, social));
    server.On(MT_REQUEST_INVITE, std::bind_front(&Social::Invite, social));
    server.On(MT_GAME_CHAT, std::bind_front(&Social::Chat, social));
}

}  // namespace standin
