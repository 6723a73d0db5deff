/*
 * Wraps Jansson's reference-counted values: a Json holds one reference, or a null pointer that
 * reads as JSON null. New values enter through Adopt() and borrowed ones through Share(), and the
 * destructor gives the reference back. Lookups can be chained without checks, because Jansson's
 * readers take a null pointer or a value of the wrong type quietly. What is stored or written out
 * goes through Raw(), since a null pointer would be refused there.
 */
#include "platform/json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <jansson.h>

namespace platform {
namespace {

constexpr std::size_t kLongestCharacter = 4;

// The length of the UTF-8 character that starts `text`, or 0 when none does.
std::size_t CharacterLength(std::string_view text) {
    // No shorter front of a UTF-8 character is valid by itself, so the first length accepted is
    // the whole character: the bytes C3 A9 fail at 1 and pass at 2.
    for (std::size_t length = 1; length <= std::min(kLongestCharacter, text.size()); ++length) {
        const std::string_view front = text.substr(0, length);
        if (json_t* valid = json_stringn(front.data(), front.size())) {
            json_decref(valid);
            return length;
        }
    }
    return 0;
}

json_t* NewString(std::string_view text) {
    // An empty view may have a null data pointer, from which json_stringn() makes no string at
    // all.
    if (text.empty()) return json_string("");
    if (json_t* valid = json_stringn(text.data(), text.size())) return valid;
    std::string mended;
    // A byte that starts no character becomes one '?', and reading resumes at the next byte, so 61
    // FF 62 becomes "a?b".
    while (!text.empty()) {
        const std::size_t length = CharacterLength(text);
        mended += length > 0 ? text.substr(0, length) : "?";
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return json_stringn(mended.data(), mended.size());
}

std::nullopt_t Fail(const json_error_t& failure, std::string* error) {
    // A file that cannot be opened has no line to report, so the message then stands alone.
    if (error)
        *error = failure.line > 0 ? fmt::format("line {}: {}", failure.line, failure.text) : failure.text;
    return std::nullopt;
}

template <typename Number>
Number Narrow(const Json& value, Number fallback) {
    // Anything but a number arrives as NAN, which fails both comparisons. The range is checked
    // before the cast, which is undefined beyond it: as an int, 2.9 becomes 2 and 3e9 gives the
    // fallback.
    const double number = value.AsDouble(NAN);
    using Limits = std::numeric_limits<Number>;
    return number >= Limits::lowest() && number <= Limits::max() ? static_cast<Number>(number) : fallback;
}

}  // namespace

Json::Json(bool value) : value_(json_boolean(value)) {}
Json::Json(int value) : value_(json_integer(value)) {}
Json::Json(double value) : value_(json_real(value)) {}
Json::Json(std::string_view text) : value_(NewString(text)) {}
Json::Json(const Json& other) : value_(json_incref(other.value_)) {}

// Taken by value, the argument serves copies and moves alike, and carries the old reference away
// when it is destroyed.
Json& Json::operator=(Json other) noexcept {
    std::swap(value_, other.value_);
    return *this;
}

Json::~Json() {
    json_decref(value_);
}

Json Json::Array(std::initializer_list<Json> items) {
    Json array = Adopt(json_array());
    for (const Json& item : items) array.Append(item);
    return array;
}

Json Json::Array(const std::vector<std::string>& texts) {
    Json array = Array();
    for (const std::string& text : texts) array.Append(text);
    return array;
}

Json Json::Object(std::initializer_list<std::pair<std::string_view, Json>> members) {
    Json object = Adopt(json_object());
    for (const auto& [key, value] : members) object.Set(key, value);
    return object;
}

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    json_error_t failure;
    // The flag admits a bare number, string or null at the top. The text null thus gives a Json,
    // not nullopt.
    json_t* value = json_loadb(text.data(), text.size(), JSON_DECODE_ANY, &failure);
    if (!value) return Fail(failure, error);
    return Adopt(value);
}

std::optional<Json> Json::ParseFile(const std::string& path, std::string* error) {
    json_error_t failure;
    json_t* value = json_load_file(path.c_str(), JSON_DECODE_ANY, &failure);
    if (!value) return Fail(failure, error);
    return Adopt(value);
}

std::string Json::Dump() const {
    constexpr std::size_t kFlags = JSON_COMPACT | JSON_ENCODE_ANY;
    // Given no room, json_dumpb() only returns the length it needs. The second call must use the
    // same flags to fill exactly that.
    std::string text(json_dumpb(Raw(), nullptr, 0, kFlags), '\0');
    json_dumpb(Raw(), text.data(), text.size(), kFlags);
    return text;
}

bool Json::IsBool() const {
    return json_is_boolean(value_);
}

bool Json::IsNumber() const {
    return json_is_number(value_);
}

bool Json::IsString() const {
    return json_is_string(value_);
}

bool Json::IsArray() const {
    return json_is_array(value_);
}

bool Json::IsObject() const {
    return json_is_object(value_);
}

bool Json::AsBool(bool fallback) const {
    return IsBool() ? json_is_true(value_) : fallback;
}

int Json::AsInt(int fallback) const {
    return Narrow(*this, fallback);
}

float Json::AsFloat(float fallback) const {
    return Narrow(*this, fallback);
}

double Json::AsDouble(double fallback) const {
    return IsNumber() ? json_number_value(value_) : fallback;
}

std::string Json::AsString(std::string_view fallback) const {
    if (!IsString()) return std::string(fallback);
    return {json_string_value(value_), json_string_length(value_)};
}

std::size_t Json::Size() const {
    return IsArray() ? json_array_size(value_) : json_object_size(value_);
}

Json Json::operator[](std::size_t index) const {
    return Share(json_array_get(value_, index));
}

std::vector<Json> Json::Items() const {
    std::vector<Json> items(json_array_size(value_));
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = (*this)[i];
    return items;
}

Json& Json::Append(const Json& item) {
    // Jansson takes a reference of its own to the item. Nothing is added when this value is not an
    // array.
    json_array_append(value_, item.Raw());
    return *this;
}

bool Json::Has(std::string_view key) const {
    // True also for a member set to null, which operator[] does not tell from a missing one.
    return json_object_getn(value_, key.data(), key.size()) != nullptr;
}

Json Json::operator[](std::string_view key) const {
    return Share(json_object_getn(value_, key.data(), key.size()));
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
    std::vector<std::pair<std::string, Json>> members;
    for (void* at = json_object_iter(value_); at; at = json_object_iter_next(value_, at)) {
        members.emplace_back(json_object_iter_key(at), Share(json_object_iter_value(at)));
    }
    return members;
}

Json& Json::Set(std::string_view key, const Json& value) {
    // A key that is already there keeps its place in the order and gets the new value.
    json_object_setn(value_, key.data(), key.size(), value.Raw());
    return *this;
}

void Json::Remove(std::string_view key) {
    json_object_deln(value_, key.data(), key.size());
}

// Takes over a reference that the caller owns, as for a value just made; a borrowed one would be
// released once too often.
Json Json::Adopt(json_t* value) {
    Json json;
    json.value_ = value;
    return json;
}

// For values that still belong to their container: the added reference keeps them alive after it
// is gone.
Json Json::Share(json_t* value) {
    return Adopt(json_incref(value));
}

json_t* Json::Raw() const {
    return value_ ? value_ : json_null();
}

}  // namespace platform
