// The shop's fixed amounts and texts. Amounts are stated for the display ratio 10.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The amount as it is shown and quoted: a tenth of it at the display ratio 1.
double AtRatio(double amount, int displayRatio);

// Something that Xu can be exchanged for.
struct Reward {
    std::string code;
    std::string name;
    double price;
};

inline constexpr int kPhoneCardRewards = 15;
inline constexpr int kGoodsRewards = 2;
Reward PhoneCardReward(int index);
Reward GoodsReward(int index);

enum class Carrier { kViettel, kMobifone, kVinaphone };
std::string_view CarrierCode(Carrier carrier);

inline constexpr int kCardFieldWidth = 20;
// The message for the first rule that a prepaid card breaks, or nothing when it may be sent.
std::optional<std::string_view> FindCardFault(std::string_view code, std::string_view serial);

// How the server wants its top-up SMS worded.
struct ChargingInfo {
    std::string CodeSms(int paymentId) const;
    // The amount is in thousands of đồng.
    std::string AmountSms(Carrier carrier, int amount, int paymentId) const;

    std::string syntaxWord;
    std::string firstAmountWord;
    std::string secondAmountWord;
    bool smsByAmount = false;  // offered in place of the SMS codes
};

// Where the wheel's strip stops for a prize, when its cells rise by `prizeStep` Xu.
float WheelStop(double prize, double prizeStep);
