// The driver's text protocol: one command a line, answered by {"ok":true,...} or {"ok":false,"error":"..."}.
#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "drive/driver.h"
#include "platform/json.h"

namespace drive {
namespace {

using platform::Json;

Json Ok() {
    return Json::Object({{"ok", true}});
}

Json Error(std::string_view message) {
    return Json::Object({{"ok", false}, {"error", message}});
}

// The first word, and all that follows the blank after it.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
    // Only the first blank splits, so a node path or a file name may itself contain blanks. A lone
    // word comes back with an empty rest, which the commands that need an argument answer with
    // their usage line.
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return {text, {}};
    return {text.substr(0, blank), text.substr(blank + 1)};
}

// Strips spaces only, not tabs. Text made of nothing but blanks ends up empty.
std::string_view Trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

template <typename Number>
std::optional<Number> Parse(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be the number: "12x" stops at the x and is refused, and so is an empty
    // text. For floats, from_chars also accepts "inf" and "nan", which the finite check turns away
    // before they can become coordinates.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

Json Frames(Driver& driver, std::string_view argument) {
    const std::optional<int> count = Parse<int>(argument);
    // Zero is accepted and runs no frame.
    if (!count || *count < 0) return Error("usage: frames N");
    driver.Frames(*count);
    return Ok();
}

Json Tap(Driver& driver, std::string_view path) {
    if (path.empty()) return Error("usage: tap PATH");
    return driver.Tap(path) ? Ok() : Error(fmt::format("no visible node matches {}", path));
}

Json Touch(Driver& driver, std::string_view arguments) {
    const auto [phase, point] = SplitWord(arguments);
    // Trimming both parts allows several blanks between the numbers. In "down 10 20 30" the second
    // part is "20 30", which Parse refuses, so surplus arguments are an error too.
    const auto [first, second] = SplitWord(Trimmed(point));
    const std::optional<float> x = Parse<float>(first);
    const std::optional<float> y = Parse<float>(Trimmed(second));
    // An unknown phase yields a null member pointer, so one test below covers the phase and both
    // numbers, and no touch is sent unless all three are valid.
    const auto event = phase == "down"   ? &Driver::TouchDown
                       : phase == "move" ? &Driver::TouchMove
                       : phase == "up"   ? &Driver::TouchUp
                                         : nullptr;
    if (!event || !x || !y) return Error("usage: touch down|move|up X Y");
    (driver.*event)({*x, *y});
    return Ok();
}

Json Key(Driver& driver, std::string_view key) {
    if (key != "back") return Error("usage: key back");
    driver.PressBack();
    return Ok();
}

Json Find(const Driver& driver, std::string_view path) {
    if (path.empty()) return Error("usage: find PATH");
    const std::optional<FoundNode> found = driver.Find(path);
    // Absence is a normal answer here, ok with visible false, whereas tap reports it as an error.
    // A script can therefore ask repeatedly until a node appears.
    if (!found) return Ok().Set("visible", false);
    return Ok()
        .Set("visible", true)
        .Set("enabled", found->enabled)
        .Set("x", found->center.x)
        .Set("y", found->center.y)
        .Set("text", found->text);
}

Json Shot(Driver& driver, std::string_view file) {
    if (file.empty()) return Error("usage: shot FILE");
    return driver.Shot(std::string(file)) ? Ok() : Error(fmt::format("cannot write {}", file));
}

// Dispatches on the first word. "type" has to come before the trimming: "type  hi " with two
// blanks after the command types " hi ", blanks included, and a bare "type" just empties the
// focused field.
Json Answer(Driver& driver, std::string_view line) {
    const auto [command, rest] = SplitWord(line);
    // Blanks count in typed text only.
    if (command == "type") return driver.Type(rest) ? Ok() : Error("no field has the focus");

    const std::string_view argument = Trimmed(rest);
    if (command == "frames") return Frames(driver, argument);
    if (command == "tap") return Tap(driver, argument);
    if (command == "touch") return Touch(driver, argument);
    if (command == "key") return Key(driver, argument);
    if (command == "find") return Find(driver, argument);
    if (command == "shot") return Shot(driver, argument);
    // The command's own name becomes the key of its list, so "texts" answers with "ok" and
    // "texts". Arguments to these four commands are ignored.
    if (command == "texts") return Ok().Set(command, Json::Array(driver.Texts()));
    if (command == "sounds") return Ok().Set(command, Json::Array(driver.Sounds()));
    if (command == "intents") return Ok().Set(command, Json::Array(driver.Intents()));
    if (command == "missing") return Ok().Set(command, Json::Array(driver.Missing()));
    return Error(fmt::format("unknown command \"{}\"", command));
}

}  // namespace

std::string Driver::Execute(std::string_view line) {
    // Lines that end in CR LF keep the CR after getline. Left in place it would join the last
    // word, and "key back" would no longer equal "back".
    if (line.ends_with('\r')) line.remove_suffix(1);
    return Answer(*this, line).Dump();
}

}  // namespace drive
