#include "fuzz/Targets.h"
#include "platform/Files.h"
#include "project/Folders.h"

#include <gmock/gmock.h>

#include <iostream>

namespace fuzz {
namespace {

/// Each of these once crashed or hung the player. Those named "refused-…" must leave an error in the log.
TEST(Replay, InputsThatOnceDidHarmAreSurvived) {
    const auto inputs = platform::openFolder(project::sourceFolder() + "/tests/fuzz/inputs");
    ASSERT_THAT(inputs->list(), testing::Not(testing::IsEmpty()));
    for (const Target& target : kTargets) {
        for (const std::string& path : inputs->list(target.name)) {
            std::cout << path << std::endl; // A crash leaves no other word of which it was.
            const Errors errors = target.run(inputs->read(path).value());
            EXPECT_EQ(!errors.empty(), path.find("/refused-") != path.npos) << testing::PrintToString(errors);
        }
    }
}

} // namespace
} // namespace fuzz
