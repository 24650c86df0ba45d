/*
 * Draws random choices from one seeded generator, so that the same seed repeats them.
 */
#pragma once

#include <iterator>
#include <random>

namespace fuzz {

class Dice {
public:
    explicit Dice(unsigned seed) : source_(seed) {}

    // The end must be above zero, so oneOf needs a non-empty range.
    std::size_t below(std::size_t end) { return source_() % end; }
    bool oneIn(std::size_t times) { return below(times) == 0; }
    template <class Range>
    auto& oneOf(Range& range) {
        return *std::next(std::begin(range), static_cast<std::ptrdiff_t>(below(std::size(range))));
    }

private:
    std::mt19937 source_;
};

} // namespace fuzz
