#include "engine/audio/AudioChannel.h"
#include "support/Playtest.h"

namespace lessons {
namespace {

using Muted = std::vector<bool>; // music, effects, voice

struct Scope {
    const char* id;
    Muted byMusic; ///< Muted by the music button.
    Muted byAll;   ///< Muted by the other one.
};

// The farm and jobs lessons' music button silences everything and the other one only the voice; the transport
// lesson's buttons are the other way about.
const Scope kScopes[] = {
    {"gamespre_Pre14", {true, true, true}, {false, false, true}},
    {"gamespre_Pre15", {true, true, true}, {false, false, true}},
    {"gamespre_Pre23", {true, false, false}, {true, true, true}},
};

TEST(OlderLessons, EachMuteButtonSilencesWhatItsLessonSaysAndItsOffFaceBringsItBack) {
    for (const Scope& scope : kScopes) {
        SCOPED_TRACE(scope.id);
        Playtest child(scope.id);
        child.until([&] { return child.canTap("bgon"); });
        const auto muted = [&] {
            return Muted{child.get<AudioChannel>("MusicChannel").muted, child.get<AudioChannel>("EffectChannel").muted,
                         child.get<AudioChannel>("VoiceChannel").muted};
        };
        EXPECT_EQ(muted(), Muted(3, false));
        child.tap("bgon");
        EXPECT_EQ(muted(), scope.byMusic);
        child.tap("bgoff");
        EXPECT_EQ(muted(), Muted(3, false));
        EXPECT_TRUE(child.canTap("bgon"));
        child.tap("allon");
        EXPECT_EQ(muted(), scope.byAll);
        child.tap("alloff");
        EXPECT_EQ(muted(), Muted(3, false));
        EXPECT_TRUE(child.canTap("allon"));
    }
}

} // namespace
} // namespace lessons
