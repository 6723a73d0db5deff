// Builds nodes from scene files. docs/resources.md describes the format.
#pragma once

#include <string_view>

#include "platform/scene/node.h"

namespace platform {

// A fresh copy of the scene with that resource name; each file is read once. Never null: a file that is
// absent or faulty is logged, with the node at fault, and reported as missing, and it gives an empty node.
NodePtr LoadScene(std::string_view name);

// Whether the scene is there and sound. Asking does not report it as missing.
bool SceneLoads(std::string_view name);

}  // namespace platform
