#include "platform/scene_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace platform {
namespace {

// Far beyond any layout, and small enough for every conversion.
constexpr double kLargestNumber = 1e6;

// "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string text) {
    if (text.size() == 7) text += "ff";
    if (text.size() != 9 || text.front() != '#') return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    const auto byte = [value](int shift) { return static_cast<std::uint8_t>(value >> shift); };
    return Color{byte(24), byte(16), byte(8), byte(0)};
}

}  // namespace

SceneReader::SceneReader(Json object, std::string place)
    : object_(std::move(object)), place_(std::move(place)) {
    if (!object_.IsObject()) throw SceneFault(fmt::format("{} is not an object", place_));
}

bool SceneReader::Flag(std::string_view key, bool fallback) {
    const std::optional<Json> value = Take(key, &Json::IsBool, "true or false");
    return value ? value->AsBool() : fallback;
}

float SceneReader::Number(std::string_view key, float fallback) {
    const std::optional<Json> value = Take(key, &Json::IsNumber, "a number");
    return value ? ToNumber(key, *value) : fallback;
}

float SceneReader::Length(std::string_view key, float fallback) {
    const float length = Number(key, fallback);
    if (length < 0) Fail(key, "must not be negative");
    return length;
}

int SceneReader::Integer(std::string_view key, int fallback) {
    return static_cast<int>(Number(key, static_cast<float>(fallback)));
}

std::string SceneReader::Text(std::string_view key, std::string_view fallback) {
    return Take(key, &Json::IsString, "a text").value_or(Json()).AsString(fallback);
}

Color SceneReader::HexColor(std::string_view key, Color fallback) {
    if (!Has(key)) return fallback;
    const std::optional<Color> color = ParseColor(Text(key));
    if (!color) Fail(key, "must be #rrggbb or #rrggbbaa");
    return *color;
}

std::vector<float> SceneReader::Numbers(std::string_view key, std::size_t count) {
    const Json array = Take(key, &Json::IsArray, "an array").value_or(Json());
    if (array.Size() != count) Fail(key, fmt::format("must hold {} numbers", count));
    std::vector<float> numbers;
    for (const Json& item : array.Items()) numbers.push_back(ToNumber(key, item));
    return numbers;
}

Vec2 SceneReader::Pair(std::string_view key, Vec2 fallback) {
    if (!Has(key)) return fallback;
    if (object_[key].IsNumber()) return Vec2{1, 1} * Number(key);
    const std::vector<float> numbers = Numbers(key, 2);
    return {numbers[0], numbers[1]};
}

SceneReader SceneReader::Object(std::string_view key) {
    return {Take(key, &Json::IsObject, "an object").value_or(Json::Object()),
            fmt::format("{}.{}", place_, key)};
}

std::vector<SceneReader> SceneReader::Children() {
    std::vector<SceneReader> children;
    for (const Json& child : Take("children", &Json::IsArray, "an array").value_or(Json()).Items()) {
        const std::string name = child["name"].AsString(fmt::format("#{}", children.size()));
        children.emplace_back(child, fmt::format("{}/{}", place_, name));
    }
    return children;
}

void SceneReader::Finish() const {
    for (const auto& [key, value] : object_.Members()) {
        if (std::ranges::find(taken_, key) == taken_.end()) Fail(key, "is not a key that it takes");
    }
}

void SceneReader::Fail(std::string_view key, std::string_view problem) const {
    throw SceneFault(fmt::format("in {}, \"{}\" {}", place_, key, problem));
}

std::optional<Json> SceneReader::Take(std::string_view key, bool (Json::*isRight)() const,
                                      std::string_view kind) {
    if (!Has(key)) return std::nullopt;
    Json value = object_[key];
    if (!(value.*isRight)()) Fail(key, fmt::format("must be {}", kind));
    taken_.push_back(key);
    return value;
}

float SceneReader::ToNumber(std::string_view key, const Json& value) const {
    if (!value.IsNumber() || std::abs(value.AsDouble()) > kLargestNumber) Fail(key, "is out of range");
    return value.AsFloat();
}

}  // namespace platform
