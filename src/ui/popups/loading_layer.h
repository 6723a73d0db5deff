// The picture that covers the window while the screens are being built.
#pragma once

#include "ui/popups/popup.h"

class CGrLoading : public CGrPopup {
public:
    explicit CGrLoading(platform::Node& host) : CGrPopup(host, "LayerLoading.csb") {}

    void Show() { Open(); }
};
