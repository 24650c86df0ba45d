#pragma once

#include "project/Samples.h"
#include "support/Playtest.h"

namespace project {
void PrintTo(const Sample& sample, std::ostream* out);
}

namespace lessons {

/// A test of this suite runs once for each sample.
class Sample : public testing::TestWithParam<project::Sample> {};

/// Launches the sample as a host would, and returns once its own scene has started.
void launch(Playtest& child, const project::Sample& sample);

/// A number that differs from sample to sample, and does not change when samples are added.
std::uint64_t numberOf(const project::Sample& sample);

/// How often a test repeats itself with other seeds: once, or as the environment variable SAMPLE_ROUNDS says.
int rounds();

struct Happening {
    bool operator==(const Happening&) const = default;

    int frame;
    std::string event;
};
using Trace = std::vector<Happening>;
void PrintTo(const Happening& happening, std::ostream* out);

/// The trace from that line on, timed from there, so that it compares with the same stretch of another run.
Trace traceFrom(const Playtest& child, std::size_t firstLine);

/// Names the first line in which two traces differ. A line that comes up to `framesEarly` too soon ends the comparison.
testing::AssertionResult areAlike(const Trace& trace, const Trace& expected, int framesEarly = 0);

} // namespace lessons
