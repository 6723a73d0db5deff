/*
 * Runs the game loop on an engine that outlives the application, and turns an escaping exception
 * into a log line and a failing exit code.
 */
#include <cstdlib>
#include <exception>

#include "core/app/application.h"
#include "platform/engine.h"
#include "platform/log.h"

int main() try {
    platform::Engine engine({.title = "Tamberin"});
    const CApplication application(engine);
    engine.Run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    platform::Log("tamberin: {}", error.what());
    return EXIT_FAILURE;
}
