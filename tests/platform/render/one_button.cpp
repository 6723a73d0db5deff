// A real window with a button and a field, for window_test.sh. It prints what happens to them.
#include <cstdio>

#include <fmt/core.h>

#include "platform/engine.h"
#include "platform/widgets/button.h"
#include "platform/widgets/input.h"
#include "platform/widgets/text_field.h"

namespace {

void Say(std::string_view line) {
    fmt::print("{}\n", line);
    // Standard output into a pipe is buffered in blocks, so without the flush a waiting reader
    // would get the lines late.
    std::fflush(stdout);
}

}  // namespace

int main() {
    using namespace platform;
    Engine engine({.title = "One button"});

    auto& button = engine.GetStage().Add<Button>();
    button.SetTitle("Chơi");
    button.SetSize({100, 50});
    button.SetPosition(200, 100);
    button.SetTouchHandler([](const Touch& touch) {
        if (touch.phase == TouchPhase::Ended) Say("tapped");
    });

    auto& field = engine.GetStage().Add<TextField>(Size{300, 50});
    field.SetPosition(568, 500);

    engine.SetFrameHandler([&](float) {
        // Asks again in later frames until some box has the focus, then takes itself off, so the
        // word is printed once.
        if (!engine.GetInput().FocusedBox()) return;
        Say("focused");
        engine.SetFrameHandler(nullptr);
    });
    engine.SetBackKeyHandler([&] { Say("back with " + field.Text()); });
    // Posted before the loop starts, so the line comes from a task the engine runs and not from
    // the set-up.
    engine.Post([] { Say("running"); });
    engine.Run();
    Say("ended");
}
