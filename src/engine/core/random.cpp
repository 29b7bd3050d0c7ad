/*
 * Draws numbers from one generator per run, seeded by the platform; real and hex are built on
 * integer.
 */
#include "engine/core/random.h"

#include <random>

#include "engine/core/per_run.h"
#include "engine/services/platform.h"

namespace engine::random {
namespace {

struct Source {
    std::mt19937_64 next{platform().device().seed};
};

}  // namespace

int integer(int low, int high) {
    if (high <= low) return low;
    // In 64 bits, as the span can exceed an int. For low 3 and high 7 it is 4, so a draw of 10
    // gives 3 + 2 = 5.
    const auto span = static_cast<uint64_t>(int64_t{high} - low);
    return static_cast<int>(low + static_cast<int64_t>(per_run<Source>().next() % span));
}

float real(float low, float high) {
    constexpr int steps = 1 << 24;
    return low + (high - low) * static_cast<float>(integer(0, steps)) / steps;
}

std::string hex(int digits) {
    std::string text;
    for (int i = 0; i < digits; ++i) text += "0123456789abcdef"[integer(0, 16)];
    return text;
}

}  // namespace engine::random
