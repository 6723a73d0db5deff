// The base of every popup: a scene that is built once, and is attached to its host only while it is shown.
#pragma once

#include <memory>
#include <string_view>

#include "ui/widgets/pop_in.h"

class CGrPopup {
public:
    CGrPopup(const CGrPopup&) = delete;
    CGrPopup& operator=(const CGrPopup&) = delete;

    void Hide();
    bool IsShow() const;

protected:
    CGrPopup(platform::Node& host, std::string_view sceneFile);
    ~CGrPopup() = default;

    platform::Node& Root() const { return *root_; }
    // Shows the scene at once.
    void Open();
    // Shows the scene, and pops its panel in.
    void Open(platform::Node& panel, float seconds = kPopInSeconds);

private:
    platform::Node& host_;
    std::shared_ptr<platform::Node> root_;
};
