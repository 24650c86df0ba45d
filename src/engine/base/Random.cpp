#include "engine/base/Random.h"

#include "engine/World.h"

#include <random>

namespace engine {
namespace {

// The standard fixes this generator's output but not that of its distributions, so ranges are mapped by hand.
struct RandomSource final : System {
    std::mt19937_64 generator{World::current().settings().seed};
};

std::uint64_t draw() {
    return systemOf<RandomSource>().generator();
}

} // namespace

void restartRandom() {
    systemOf<RandomSource>().generator.seed(World::current().settings().seed);
}

int randomInt(int from, int before) {
    const std::int64_t span = std::int64_t{before} - from;
    if (span == 0) {
        return from;
    }
    const auto step = static_cast<std::int64_t>(draw() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? from + step : from - step);
}

float randomFloat(float from, float to) {
    constexpr std::uint64_t kSteps = 1U << 24;
    return from + (to - from) * (static_cast<float>(draw() % (kSteps + 1)) / kSteps);
}

} // namespace engine
