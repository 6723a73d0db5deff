// Draws frames without a window, in software and at the design size.
#pragma once

#include <memory>
#include <string>

namespace platform {

class DrawList;
class ResourceCache;

class ScreenshotWriter {
public:
    explicit ScreenshotWriter(ResourceCache& resources);
    ~ScreenshotWriter();

    // Writes a PNG. False, with a log line, when it cannot.
    bool Save(const DrawList& list, const std::string& path);

private:
    struct Canvas;
    std::unique_ptr<Canvas> canvas_;
};

}  // namespace platform
