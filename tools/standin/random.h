// Seeded chance. Each table and each feature draws from a stream of its own, so that what happens at one
// never changes the deals of another.
#pragma once

#include <algorithm>
#include <random>

namespace standin {

class Random {
public:
    Random(unsigned seed, int stream) {
        std::seed_seq sequence{seed, static_cast<unsigned>(stream)};
        engine_.seed(sequence);
    }

    // Both ends included.
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(engine_); }
    bool OneIn(int cases) { return Between(1, cases) == 1; }
    const auto& Pick(const auto& items) { return items[Between(0, std::ssize(items) - 1)]; }
    void Shuffle(auto& items) { std::ranges::shuffle(items, engine_); }

private:
    std::mt19937 engine_;
};

}  // namespace standin
