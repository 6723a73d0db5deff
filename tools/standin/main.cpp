// tamberin-standin [--port N] [--seed N]: the stand-in server in real time, until it is told to stop.
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <random>
#include <system_error>

#include <fmt/core.h>

#include "standin/server.h"

namespace {

// Reads the port and seed from the command line, builds the server and runs it until SIGINT or
// SIGTERM arrives. The signal handler does nothing but set `stopping`, which the predicate handed
// to Run reads. Arguments that can't be understood end the program with kExitUsage before a server
// exists, and a std::system_error ends it with EXIT_FAILURE.
constexpr int kDefaultPort = 2911;
constexpr double kTickSeconds = 0.05;
constexpr int kExitUsage = 2;

volatile std::sig_atomic_t stopping = 0;

template <typename Number>
bool Parse(std::string_view text, Number& number) {
    // from_chars stops at the first character that it can't use, so the check of `end` refuses
    // "29x". A port of 70000 fails through `error`, as it doesn't fit 16 bits.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc{} && end == text.end();
}

std::optional<standin::Options> ParseArguments(std::span<char*> arguments) {
    std::uint16_t port = kDefaultPort;
    unsigned seed = std::random_device{}();
    // Names and values are taken in pairs, and a repeated option overrides the earlier one. A lone
    // name at the end is left over and refused below the loop.
    for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
        const std::string_view name = arguments[0];
        const bool understood = (name == "--port" && Parse(arguments[1], port)) ||
                                (name == "--seed" && Parse(arguments[1], seed));
        if (!understood) return std::nullopt;
    }
    if (!arguments.empty()) return std::nullopt;
    return standin::Options{.port = port, .seed = seed, .keepsRequests = false, .startsTaiXiu = true};
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<standin::Options> options = ParseArguments(std::span(argv, argc).subspan(1));
    if (!options) {
        fmt::print(stderr, "usage: tamberin-standin [--port N] [--seed N]\n");
        return kExitUsage;
    }
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopping = 1; });

    try {
        standin::Server server(*options);
        fmt::print(stderr, "tamberin-standin: listening on 127.0.0.1:{}, seed {}\n", server.Port(),
                   options->seed);
        server.Run([] { return stopping != 0; }, kTickSeconds);
    } catch (const std::system_error& error) {
        fmt::print(stderr, "tamberin-standin: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
