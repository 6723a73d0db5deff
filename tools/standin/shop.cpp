// The reward exchange, the mail, topping up, the wheel of free Xu and the events. Every prepaid card is good.
#include <algorithm>
#include <array>
#include <deque>
#include <map>

#include <fmt/core.h>

#include "account/shop/shop_rules.h"
#include "standin/random.h"
#include "standin/server.h"

namespace standin {
namespace {

constexpr int kWordWidth = 20;
constexpr int kLineWidth = 50;
constexpr int kTextWidth = 200;
constexpr int kLongTextWidth = 500;

constexpr std::size_t kMostExchanges = 15;
constexpr int kNewsItems = 3;
constexpr double kMinimumBalance = 50'000;
constexpr double kCardGold = 500'000;
constexpr double kPrizeStep = 1000;

enum BuyResult { kBought = 0, kUnknownItem = 1, kTooLittleGold = 2 };
enum ExchangeStatus { kAwaitingApproval = 0, kDone = 1, kBeingSent = 2 };

struct Exchange {
    std::string player;
    int playerId;
    Reward reward;
    int status;
    std::string time;
};

struct Mail {
    std::string sender;
    std::string title;
    std::string text;
    bool read = false;
};

struct Event {
    std::string_view title;
    std::string_view summary;
    std::string_view text;
};

constexpr auto kEvents = std::to_array<Event>({
    {"Quà tân thủ", "Nhận Xu cho lần đầu vào bàn", "Chơi ván đầu tiên hôm nay để nhận quà tân thủ."},
    {"Giờ vàng nạp thẻ", "Thêm Xu từ 19 giờ đến 21 giờ", "Nạp thẻ trong giờ vàng để được tặng thêm Xu."},
    {"Đua top Tiến Lên", "Mười người dẫn đầu có thưởng",
     "Thắng nhiều ván Tiến Lên nhất tuần để nhận thưởng."},
    {"Rủ bạn cùng chơi", "Càng đông càng vui", "Mời ba người bạn vào bàn để cả nhóm cùng nhận quà."},
});

std::optional<Reward> FindReward(const std::string& code) {
    for (int index = 0; index < kPhoneCardRewards + kGoodsRewards; ++index) {
        Reward reward =
            index < kPhoneCardRewards ? PhoneCardReward(index) : GoodsReward(index - kPhoneCardRewards);
        if (reward.code == code) return reward;
    }
    return std::nullopt;
}

void SendEvents(Account& player, CPacket& /*request*/) {
    CPacket list(MT_EVENT_LIST);
    list.WriteInt(kEvents.size());
    for (int id = 0; const Event& event : kEvents) {
        list.WriteInt(id++)
            .WriteInt(0)
            .WriteString(event.title, kLineWidth)
            .WriteString(event.summary, kLineWidth);
    }
    player.Send(list);
}

void SendEvent(Account& player, CPacket& request) {
    const int id = request.ReadInt();
    if (id < 0 || id >= std::ssize(kEvents)) return;
    CPacket content(MT_EVENT_CONTENT);
    content.WriteInt(id).WriteString(kEvents[id].title, kLineWidth).WriteString(kEvents[id].text, kTextWidth);
    player.Send(content.WriteString(fmt::format("https://tamberin.example/su-kien/{}", id), kTextWidth));
}

void CreditPurchase(Account& player, CPacket& request) {
    const double amount = request.ReadDouble();
    player.gold += amount;
    player.Send(CPacket(MT_NOTIFY_CHARGING).WriteDouble(amount).WriteDouble(player.gold));
}

class Shop {
public:
    explicit Shop(Server& server) : server_(server), random_(server.options.seed, MT_BUY) {
        for (int day = 11;
             const char* name : {"Thu Hà", "Minh Khang", "Bảo Vy", "Quốc Huy", "Ngọc Lan", "Đức Long"}) {
            Record(name, 0, PhoneCardReward(random_.Between(0, kPhoneCardRewards - 1)),
                   day % 3 ? kDone : kBeingSent, fmt::format("{}/06 20:{}", day, 3 * day));
            ++day;
        }
    }

    void Greet(Account& player) {
        SendUnreadCount(player);
        player.Send(News());
    }

    void Buy(Account& player, CPacket& request) {
        const std::optional<Reward> reward = FindReward(request.ReadString(kLineWidth));
        const double price = reward ? Scaled(reward->price) : 0;
        const auto answer = [&](BuyResult result, std::string_view text) {
            CPacket reply(MT_BUY);
            reply.WriteInt(result).WriteString(text, kLongTextWidth).WriteDouble(player.gold);
            player.Send(reply.WriteDouble(price).WriteDouble(kMinimumBalance));
        };
        if (!reward) return answer(kUnknownItem, "Không có vật phẩm này.");
        if (player.gold < price + kMinimumBalance) return answer(kTooLittleGold, "");

        player.gold -= price;
        Record(player.displayName, player.id, *reward, kAwaitingApproval, "Vừa xong");
        answer(kBought, "Đổi thưởng thành công. Yêu cầu của bạn đang chờ duyệt.");
        server_.Broadcast(News());
    }

    void SendExchanges(Account& player, CPacket& request) {
        const bool onlyOwn = request.Type() == MT_USER_BUY_LOG;
        std::deque<Exchange> rows = exchanges_;
        std::erase_if(rows, [&](const Exchange& row) { return onlyOwn && row.playerId != player.id; });
        CPacket list(request.Type());
        list.WriteInt(std::ssize(rows));
        for (const Exchange& row : rows) {
            list.WriteString("", kNameWidth).WriteString(row.player, kNameWidth);
            list.WriteString(row.reward.code, onlyOwn ? kLineWidth : kNameWidth)
                .WriteString(row.reward.name, kLineWidth);
            list.WriteDouble(Scaled(row.reward.price)).WriteInt(row.status).WriteString(row.time, kLineWidth);
        }
        player.Send(list);
    }

    void SendMails(Account& player, CPacket& /*request*/) {
        CPacket list(MT_MESSAGE);
        list.WriteInt(std::ssize(MailsOf(player)));
        for (int id = 0; const Mail& mail : MailsOf(player)) {
            list.WriteInt(id++)
                .WriteString(mail.sender, kLineWidth)
                .WriteString(mail.title, kLineWidth)
                .WriteInt(mail.read);
        }
        player.Send(list);
    }

    void SendMail(Account& player, CPacket& request) {
        const int id = request.ReadInt();
        if (id < 0 || id >= std::ssize(MailsOf(player))) return;
        Mail& mail = MailsOf(player)[id];
        mail.read = true;
        player.Send(CPacket(MT_GET_MESSAGE).WriteString(mail.text, kLongTextWidth));
        SendUnreadCount(player);
    }

    // The two ways of paying by SMS take turns, so that both can be seen.
    void SendChargingInfo(Account& player, CPacket& /*request*/) {
        CPacket info(MT_CHARGING_INFO);
        for (const char* word : {"TAM", "", "", ""}) info.WriteString(word, kWordWidth);
        info.WriteDouble(0).WriteString("MW", kWordWidth).WriteString("TAM", kWordWidth).WriteDouble(0);
        player.Send(info.WriteInt(smsByAmount_).WriteDouble(0).WriteInt(0));
        smsByAmount_ = !smsByAmount_;
    }

    void ChargeCard(Account& player, CPacket& /*request*/) {
        player.gold += Scaled(kCardGold);
        CPacket reply(MT_CARD_CHARGING);
        reply.WriteDouble(Scaled(kCardGold))
            .WriteDouble(player.gold)
            .WriteString("Nạp thẻ thành công!", kTextWidth);
        player.Send(reply.WriteInt(++player.topUpTotal).WriteDouble(0));
    }

    // The client adds the prize to its own balance.
    void Spin(Account& player, CPacket& /*request*/) {
        if (player.freeSpinsUsed > 0) return player.Send(CPacket(MT_FREE_XU).WriteInt(0).WriteDouble(0));
        const double prize = Scaled(kPrizeStep * random_.Between(0, 10));
        ++player.freeSpinsUsed;
        player.gold += prize;
        player.Send(CPacket(MT_FREE_XU).WriteInt(1).WriteDouble(prize));
    }

private:
    double Scaled(double amount) const { return AtRatio(amount, server_.options.displayRatio); }

    void Record(std::string player, int playerId, Reward reward, int status, std::string time) {
        exchanges_.push_front({std::move(player), playerId, std::move(reward), status, std::move(time)});
        if (exchanges_.size() > kMostExchanges) exchanges_.pop_back();
    }

    CPacket News() const {
        CPacket news(MT_NEW_USER_BUY_LOG);
        news.WriteInt(kNewsItems);
        for (int index = 0; index < kNewsItems; ++index) {
            news.WriteString(exchanges_[index].player, kNameWidth)
                .WriteString(exchanges_[index].reward.name, kLineWidth);
        }
        return news;
    }

    std::vector<Mail>& MailsOf(const Account& player) {
        const std::vector<Mail> first = {
            {"Tamberin", "Chào mừng bạn mới",
             "Chào mừng bạn đến với Tamberin! Chúc bạn có những ván bài thật vui."},
            {"Sự kiện", "Quay số miễn phí mỗi ngày", "Mỗi ngày bạn có một lượt quay để nhận Xu miễn phí."},
            {"Hỗ trợ", "Giữ an toàn cho tài khoản",
             "Đừng cho ai biết mật khẩu của bạn, kể cả nhân viên hỗ trợ.", true},
        };
        return mails_.try_emplace(player.id, first).first->second;
    }

    void SendUnreadCount(const Account& player) {
        player.Send(
            CPacket(MT_NOTIFY_MESSAGE).WriteInt(std::ranges::count(MailsOf(player), false, &Mail::read)));
    }

    Server& server_;
    Random random_;
    std::deque<Exchange> exchanges_;          // newest first
    std::map<int, std::vector<Mail>> mails_;  // by account
    bool smsByAmount_ = false;
};

}  // namespace

void AddShop(Server& server) {
    Shop* shop = &server.Feature<Shop>();
    server.OnLogin(std::bind_front(&Shop::Greet, shop));
    server.On(MT_BUY, std::bind_front(&Shop::Buy, shop));
    server.On(MT_USER_BUY_LOG, std::bind_front(&Shop::SendExchanges, shop));
    server.On(MT_ALL_USER_BUY_LOG, std::bind_front(&Shop::SendExchanges, shop));
    server.On(MT_MESSAGE, std::bind_front(&Shop::SendMails, shop));
    server.On(MT_GET_MESSAGE, std::bind_front(&Shop::SendMail, shop));
    server.On(MT_CHARGING_INFO, std::bind_front(&Shop::SendChargingInfo, shop));
    server.On(MT_CARD_CHARGING, std::bind_front(&Shop::ChargeCard, shop));
    server.On(MT_FREE_XU, std::bind_front(&Shop::Spin, shop));
    server.On(MT_REQUEST_UPDATE_GOLD, CreditPurchase);
    server.On(MT_EVENT_LIST, SendEvents);
    server.On(MT_EVENT_CONTENT, SendEvent);
}

}  // namespace standin
