// Measures the client. Each benchmark reports through its counters; scripts/bench runs them under Xvfb.

#include <cstdlib>
#include <exception>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "support/temp_folder.h"

int main(int argc, char** argv) try {
    // The user's own settings and keyring stay out of it.
    const TempFolder home;
    setenv("TAMBERIN_HOME", home.Path().c_str(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "tamberin-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
