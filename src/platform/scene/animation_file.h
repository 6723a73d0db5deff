// What frame sheets and parts animations share in reading their files.
#pragma once

#include <string_view>

#include "platform/json.h"
#include "platform/scene/picture.h"

namespace platform {

// Null, and reported as missing, when the resource is absent or no JSON.
Json ReadAnimationFile(std::string_view name);

// The picture that `entry` names in its member "image". A bare file name is looked for beside `file`.
Picture ImageOf(const Json& entry, std::string_view file);

// Reports a frame or a clip that `file` lacks.
void ReportMissingPart(std::string_view file, std::string_view part);

}  // namespace platform
