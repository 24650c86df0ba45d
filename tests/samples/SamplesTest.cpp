/*
 * Runs one test for each entry of project::samples(): a fresh Playtest launches the sample, mashes
 * for 300 seconds and must end with an empty error list.
 */
#include "project/Samples.h"
#include "support/Playtest.h"

#include <algorithm>
#include <cctype>

namespace project {

static void PrintTo(const Sample& sample, std::ostream* out) {
    *out << sample.operation << ' ' << sample.id;
}

} // namespace project

namespace lessons {
namespace {

class Sample : public testing::TestWithParam<project::Sample> {};

TEST_P(Sample, SurvivesFiveMinutesOfMashing) {
    Playtest child;
    if (GetParam().operation == "LoadGame") {
        child.launchQuiz(std::stoi(GetParam().id));
    } else {
        child.launch(GetParam().id);
    }
    child.mash(300);
    EXPECT_THAT(child.errors(), testing::IsEmpty());
}

// GoogleTest accepts only letters, digits and underscores here, so an id such as "a-b.c" becomes
// "a_b_c".
std::string nameOf(const testing::TestParamInfo<project::Sample>& info) {
    std::string name = info.param.id;
    std::ranges::replace_if(name, [](unsigned char letter) { return std::isalnum(letter) == 0; }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Every, Sample, testing::ValuesIn(project::samples()), nameOf);

} // namespace
} // namespace lessons
