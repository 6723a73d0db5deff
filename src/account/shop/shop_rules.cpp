#include "account/shop/shop_rules.h"

#include <array>

#include <fmt/core.h>

namespace {

constexpr auto kCardIssuers = std::to_array<std::string_view>({"Viettel", "Vinaphone", "Mobifone"});
constexpr std::array kFaceValues{20, 50, 100, 200, 500};  // in thousands of đồng
constexpr double kPricePerThousand = 12'500;

constexpr std::size_t kShortestCardText = 9;

// By the prize in steps, from nothing to ten.
constexpr auto kWheelStops =
    std::to_array<float>({1222, 754, 800, 846, 894, 942, 988, 1034, 1082, 1129, 1175});

}  // namespace

double AtRatio(double amount, int displayRatio) {
    return displayRatio == 1 ? amount / 10 : amount;
}

Reward PhoneCardReward(int index) {
    const std::string_view issuer = kCardIssuers.at(index / kFaceValues.size());
    const int value = kFaceValues[index % kFaceValues.size()];
    return {fmt::format("{}_{}", issuer, value), fmt::format("Thẻ cào {} {}K", issuer, value),
            value * kPricePerThousand};
}

Reward GoodsReward(int index) {
    if (index == 0) return {"iPhone7", "iPhone 7", 225'000'000};
    return {"Galaxy_S7", "Galaxy S7 Edge", 212'500'000};
}

std::string_view CarrierCode(Carrier carrier) {
    constexpr auto kCodes = std::to_array<std::string_view>({"VIETTEL", "MOBI", "VNP"});
    return kCodes[static_cast<std::size_t>(carrier)];
}

std::optional<std::string_view> FindCardFault(std::string_view code, std::string_view serial) {
    if (code.empty()) return "Bạn chưa nhập mã thẻ";
    if (serial.empty()) return "Bạn chưa nhập số serial";
    if (code.size() < kShortestCardText) return "Mã thẻ sai định dạng";
    if (serial.size() < kShortestCardText) return "Số serial sai định dạng";
    return std::nullopt;
}

std::string ChargingInfo::CodeSms(int paymentId) const {
    return fmt::format("{} {}", syntaxWord, paymentId);
}

std::string ChargingInfo::AmountSms(Carrier carrier, int amount, int paymentId) const {
    if (carrier == Carrier::kViettel) {
        return fmt::format("{} {}000 {} NAP {}", firstAmountWord, amount, secondAmountWord, paymentId);
    }
    return fmt::format("{} {} NAP{} {}", firstAmountWord, secondAmountWord, amount, paymentId);
}

float WheelStop(double prize, double prizeStep) {
    for (std::size_t steps = 0; steps < kWheelStops.size(); ++steps) {
        if (prize == static_cast<double>(steps) * prizeStep) return kWheelStops[steps];
    }
    return 0;
}
