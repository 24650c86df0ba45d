#pragma once

#include "core/Prelude.h"

namespace lessons {
namespace BrexCommon {

/// The primary-grade lessons' random orders. Unlike those of `ShuffleArray` they are uniform, and include both ends.
class BrexRandom {
public:
    BrexRandom() = delete;

    /// Each of 0 to `amount` once.
    static List<int> creatArr1(int amount);
    static int randomIntBetween(int min, int max) { return randomInt(min, max + 1); }
    static bool used(int number, const List<int>& numbers) { return numbers.contains(number); }
};

} // namespace BrexCommon

using BrexCommon::BrexRandom;

} // namespace lessons
