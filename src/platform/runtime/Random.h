// Random: the engine's shared generator. Integer ranges exclude the upper
// bound, float ranges include both ends, value lies in [0, 1]. The generator
// is seedable (the command line's --seed) so runs can be repeated; shuffles
// have a generator of their own, seeded once.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 5489u) : engine_(seed) {}
    void Seed(std::uint32_t seed) { engine_.seed(seed); }

    std::uint32_t NextBits() { return static_cast<std::uint32_t>(engine_()); }
    // [a, b) for a < b; a when a == b; (b, a] when a > b.
    int Range(int a, int b);
    // [a, b], either order.
    float Range(float a, float b);
    // [0, 1].
    float Value();

private:
    std::mt19937 engine_;
};

class Random {
public:
    static int Range(int a, int b);
    static float Range(float a, float b);
    static float value();
    static void InitState(std::uint32_t seed);
    static RandomGenerator& Shared();
    // The separate generator used by list shuffles.
    static RandomGenerator& ShuffleGenerator();
};

}  // namespace engine
