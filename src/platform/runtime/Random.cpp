/*
 * Turns raw 32-bit draws into integer and float ranges, and forwards the static calls to the
 * generators held by the engine.
 */
#include "runtime/Random.h"

#include "runtime/Engine.h"

namespace engine {

int RandomGenerator::Range(int a, int b) {
    // Equal bounds return without a draw, so the sequence does not advance.
    if (a == b) return a;
    // Range(2, 5) has lo 2 and span 3, giving 2 to 4; Range(5, 2) has lo 3 and span 3, giving 3 to
    // 5. The 64-bit types keep the widest int span from overflowing.
    std::int64_t lo = a < b ? a : static_cast<std::int64_t>(b) + 1;
    std::uint64_t span = a < b ? static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a)
                               : static_cast<std::uint64_t>(static_cast<std::int64_t>(a) - b);
    // Multiply-shift maps 32 random bits onto [0, span) without a modulo.
    std::uint64_t pick = (static_cast<std::uint64_t>(NextBits()) * span) >> 32;
    return static_cast<int>(lo + static_cast<std::int64_t>(pick));
}

float RandomGenerator::Value() {
    // Divide by the largest value so that both 0 and 1 can come out.
    return static_cast<float>(static_cast<double>(NextBits()) / 4294967295.0);
}

float RandomGenerator::Range(float a, float b) {
    return a + (b - a) * Value();
}

int Random::Range(int a, int b) {
    return Shared().Range(a, b);
}
float Random::Range(float a, float b) {
    return Shared().Range(a, b);
}
float Random::value() {
    return Shared().Value();
}
void Random::InitState(std::uint32_t seed) {
    Shared().Seed(seed);
}
RandomGenerator& Random::Shared() {
    return Engine::Get().random();
}
RandomGenerator& Random::ShuffleGenerator() {
    return Engine::Get().shuffleRandom();
}

}  // namespace engine
