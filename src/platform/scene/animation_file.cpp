/*
 * Looks up an animation's JSON by resource name and reports failures, handing back a null value
 * that FrameSheet can read like a sheet without frames.
 */
#include "platform/scene/animation_file.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/services/services.h"

namespace platform {

Json ReadAnimationFile(std::string_view name) {
    Files& files = Engine::Get().GetServices().files;
    const std::string path = files.Require(name);
    if (path.empty()) return {};
    std::string error;
    if (std::optional<Json> json = Json::ParseFile(path, &error)) return *json;
    Log("Cannot read the animation {}: {}", name, error);
    files.ReportMissing(name);
    return {};
}

Picture ImageOf(const Json& entry, std::string_view file) {
    const std::string image = entry["image"].AsString();
    if (image.empty() || image.find('/') != std::string::npos) return Picture(image);
    // For the file "res/a/dice.json", "dice.png" becomes "res/a/dice.png". A file without a slash
    // gives npos, and npos + 1 wraps to 0, so the prefix is empty.
    return Picture(std::string(file.substr(0, file.rfind('/') + 1)) + image);
}

void ReportMissingPart(std::string_view file, std::string_view part) {
    Engine::Get().GetServices().files.ReportMissing(fmt::format("{}: {}", file, part));
}

}  // namespace platform
