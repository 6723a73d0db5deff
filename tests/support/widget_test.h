// A headless engine on an empty stage, with a hand to touch it.
#pragma once

#include <gmock/gmock.h>

#include "platform/engine.h"
#include "platform/widgets/input.h"
#include "support/temp_folder.h"

namespace platform {

class WidgetTest : public testing::Test {
protected:
    void Tap(Vec2 point) {
        input.TouchBegan(point);
        input.TouchEnded(point);
    }

    void Drag(Vec2 from, Vec2 to) {
        input.TouchBegan(from);
        input.TouchMoved(to);
        input.TouchEnded(to);
    }

    TempFolder home;
    Engine engine{{.headless = true, .writablePath = home.Path()}};
    Stage& stage = engine.GetStage();
    Input& input = engine.GetInput();
};

}  // namespace platform
