// A JSON value. Reading never fails: a missing member is null, and a value of another type gives the
// fallback. Copies of an array or object share its contents.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct json_t;

namespace platform {

class Json {
public:
    Json() = default;
    Json(bool value);
    Json(int value);
    Json(double value);           // null unless finite
    Json(std::string_view text);  // bytes that are not UTF-8 become '?'
    Json(const char* text) : Json(std::string_view(text)) {}
    Json(const std::string& text) : Json(std::string_view(text)) {}
    static Json Array(std::initializer_list<Json> items = {});
    static Json Array(const std::vector<std::string>& texts);
    static Json Object(std::initializer_list<std::pair<std::string_view, Json>> members = {});

    Json(const Json& other);
    Json(Json&& other) noexcept : value_(std::exchange(other.value_, nullptr)) {}
    Json& operator=(Json other) noexcept;
    ~Json();

    // On failure `error`, when given, says where and why.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    static std::optional<Json> ParseFile(const std::string& path, std::string* error = nullptr);
    // One line, with the members in the order in which they were set.
    std::string Dump() const;

    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;  // the fallback too for a number beyond an int
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    std::string AsString(std::string_view fallback = {}) const;

    // The number of items or members.
    std::size_t Size() const;

    Json operator[](std::size_t index) const;
    std::vector<Json> Items() const;
    Json& Append(const Json& item);

    bool Has(std::string_view key) const;
    Json operator[](std::string_view key) const;
    std::vector<std::pair<std::string, Json>> Members() const;
    Json& Set(std::string_view key, const Json& value);
    void Remove(std::string_view key);

private:
    static Json Adopt(json_t* value);
    static Json Share(json_t* value);
    json_t* Raw() const;

    json_t* value_ = nullptr;
};

}  // namespace platform
