/*
 * Holds what the sample tests share: it registers the suite once for the list of samples, launches
 * a sample, derives its seed, and turns a child's trace into a form that two runs can be compared
 * in. Tests take a stretch with traceFrom() and hand two of them to areAlike().
 */
#include "samples/EverySample.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

void project::PrintTo(const Sample& sample, std::ostream* out) {
    *out << sample.operation << ' ' << sample.id;
}

namespace lessons {
namespace {

// GoogleTest accepts only letters, digits and underscores in these names, and wants them unique,
// so ids must still differ once their other characters have become underscores.
std::string nameOf(const testing::TestParamInfo<project::Sample>& info) {
    std::string name = info.param.id;
    std::ranges::replace_if(name, [](unsigned char letter) { return std::isalnum(letter) == 0; }, '_');
    return name;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Every, Sample, testing::ValuesIn(project::samples()), nameOf);

void launch(Playtest& child, const project::Sample& sample) {
    if (sample.operation == "LoadGame") {
        child.launchQuiz(std::stoi(sample.id));
    } else {
        child.launch(sample.id);
    }
}

// Depends on nothing but the id, and unsigned overflow simply wraps, so a seed stays the same from
// run to run. For "ab" it is 97 * 31 + 98 = 3105.
std::uint64_t numberOf(const project::Sample& sample) {
    constexpr std::uint32_t kFactor = 31;
    std::uint32_t number = 0;
    for (const unsigned char letter : sample.id) {
        number = number * kFactor + letter;
    }
    return number;
}

int rounds() {
    const char* wanted = std::getenv("SAMPLE_ROUNDS");
    return parseInt(wanted != nullptr ? wanted : "").value_or(1);
}

void PrintTo(const Happening& happening, std::ostream* out) {
    *out << '"' << happening.event << "\" in frame " << happening.frame;
}

Trace traceFrom(const Playtest& child, std::size_t firstLine) {
    const auto frameOf = [&](std::size_t line) { return roundToInt(child.lines()[line].seconds * kFramesPerSecond); };
    Trace trace;
    for (std::size_t line = firstLine; line < child.lines().size(); ++line) {
        trace.push_back({frameOf(line) - frameOf(firstLine), child.lines()[line].event()});
    }
    return trace;
}

testing::AssertionResult areAlike(const Trace& trace, const Trace& expected, int framesEarly) {
    const auto [found, wanted] = std::ranges::mismatch(trace, expected);
    // Stands in for the line that a finished trace no longer has. If both end together, both sides
    // are this one and compare equal.
    const Happening end{0, "its end"};
    const Happening& has = found == trace.end() ? end : *found;
    const Happening& lacks = wanted == expected.end() ? end : *wanted;
    // With framesEarly 6, a line at frame 10 that is expected at frame 14 ends the comparison as a
    // success, and nothing after it is compared. With 0 no frame can satisfy this, so the traces
    // must match exactly.
    const auto isDueSoon = [&](const Happening& later) {
        return later.event == has.event && later.frame > has.frame && later.frame <= has.frame + framesEarly;
    };
    if (has == lacks || std::any_of(wanted, expected.end(), isDueSoon)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the trace has " << testing::PrintToString(has) << " in place of "
                                       << testing::PrintToString(lacks);
}

} // namespace lessons
