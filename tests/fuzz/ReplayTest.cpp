#include "fuzz/Targets.h"
#include "platform/Files.h"
#include "project/Folders.h"

#include <gmock/gmock.h>

#include <iostream>

namespace fuzz {
namespace {

/// Each of these once crashed or stalled the player. Those named "refused-…" must leave an error in the log.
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

/// A target that never got past its front door would find nothing, and nobody would notice.
TEST(Replay, TheTargetsReachTheCodeThatTheyAreMeantToTry) {
    EXPECT_THAT(playScene(R"({"nodes": [{"name": "a", "size": [99, 99], "Sprite": {"picture": "a.wav"}}]})"),
                testing::ElementsAre(testing::HasSubstr("picture \"a\" is left out")));
    EXPECT_THAT(playQuiz(R"({"Ctype": 2, "Waves": []})"), testing::ElementsAre(testing::HasSubstr("no questions")));
    EXPECT_THAT(showText("<size=2000><b>\xff<color=red>a</b></b>"), testing::IsEmpty());
    EXPECT_THAT(playVideo("not a video"), testing::ElementsAre(testing::HasSubstr("Cannot play \"fuzzed.mp4\"")));
}

} // namespace
} // namespace fuzz
