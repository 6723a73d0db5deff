// Reads one JSON object of a scene file strictly: a value of the wrong kind, or a key that nobody asks for,
// is a fault that names the node.
#pragma once

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json.h"
#include "platform/scene/geometry.h"

namespace platform {

struct SceneFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Every member may throw a SceneFault. Keys must outlive the reader.
class SceneReader {
public:
    // `place` says where the object is, as in "Layer/Window/ButtonOk".
    SceneReader(Json object, std::string place);

    bool Has(std::string_view key) const { return object_.Has(key); }

    bool Flag(std::string_view key, bool fallback = false);
    float Number(std::string_view key, float fallback = 0);
    // A number that is not negative.
    float Length(std::string_view key, float fallback = 0);
    int Integer(std::string_view key, int fallback = 0);
    std::string Text(std::string_view key, std::string_view fallback = {});
    Color HexColor(std::string_view key, Color fallback = kWhite);
    // An array of exactly `count` numbers.
    std::vector<float> Numbers(std::string_view key, std::size_t count);
    // [x, y], or one number for both.
    Vec2 Pair(std::string_view key, Vec2 fallback);
    SceneReader Object(std::string_view key);
    std::vector<SceneReader> Children();

    // The value that goes with the key's text. The first choice is the default.
    template <typename T>
    T Choice(std::string_view key, std::initializer_list<std::pair<std::string_view, T>> choices) {
        const std::string text = Text(key, choices.begin()->first);
        for (const auto& [name, value] : choices) {
            if (name == text) return value;
        }
        Fail(key, "cannot be \"" + text + '"');
    }

    // Faults on a key that has not been read.
    void Finish() const;
    [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;

private:
    // Nothing when the key is absent.
    std::optional<Json> Take(std::string_view key, bool (Json::*isRight)() const, std::string_view kind);
    float ToNumber(std::string_view key, const Json& value) const;

    Json object_;
    std::string place_;
    std::vector<std::string_view> taken_;
};

}  // namespace platform
