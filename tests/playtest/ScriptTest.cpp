/*
 * Runs playtest scripts and the Playtest helpers against two small stages written as YAML, and
 * checks the printed output, the trace and the failures. A script goes in as text through run(),
 * which hands back what the script printed. The last tests call Playtest directly, to settle which
 * word counts as heard and which cut-off word counts as lost.
 */
#include "playtest/Script.h"

#include "core/sound/SoundSources.h"
#include "engine/audio/AudioChannel.h"
#include "platform/Files.h"
#include "platform/Picture.h"
#include "support/Playtest.h"

#include <functional>
#include <sstream>

namespace lessons {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Places are measured from the middle of the stage, and later siblings lie over earlier ones.
// Curtain spans x from -50 to 450, so it hides fish (200 to 400) entirely and leaves big dog (-100
// to 100) only the strip from -100 to -50. Away, Tiny and Board's replay are out of reach for
// other reasons: off the stage, scaled to nothing, and hidden with the parent.
constexpr const char* kCards = R"(
- name: Canvas
  Canvas: {height: 750}
  children:
    - {name: Speaker, at: [0, 300], size: [80, 80], Image: {}, AudioChannel: {clip: "say:cat"},
       Button: {onTap: [{call: play}]}}
    - {name: cat, at: [-300, 0], size: [200, 200], Image: {},
       Button: {onTap: [{target: Bar, call: setPercent, with: "1"}]}}
    - {name: big dog, size: [200, 200], Image: {}, Button: {onTap: [{target: Bar, call: setPercent, with: "2"}]}}
    - {name: fish, at: [300, 0], size: [200, 200], Image: {}, Button: {}}
    - {name: Curtain, at: [200, 0], size: [500, 300], Image: {}}
    - {name: Bar, at: [0, -300], size: [200, 50], Image: {}, ProgressBar: {fill: ., label: Figure},
       children: [{name: Figure, size: [200, 50], Label: {}}]}
    - {name: Volume, at: [0, -200], size: [400, 50], Image: {}, Slider: {handle: Knob}, children: [{name: Knob}]}
    - {name: Away, at: [2000, 0], size: [100, 100], Image: {}, Button: {}}
    - {name: Tiny, scale: 0, size: [100, 100], Image: {}, Button: {}}
    - {name: Board, hidden: true, children: [{name: replay, size: [100, 100], Image: {}, Button: {}}]}
)";

/// A reader part way through a word, and a button that has it read the next one.
constexpr const char* kReader = R"(
- name: Canvas
  Canvas: {height: 750}
  children:
    - {name: Voice, AudioChannel: {clip: "say:cat"}}
    - {name: Words, AudioChannel: {clip: "say:dog"}}
    - {name: next, at: [-300, 0], size: [200, 200], Image: {}, Button: {onTap: [{target: Voice, call: play}]}}
    - {name: pad, at: [300, 0], size: [200, 200], Image: {}, Button: {}}
    - {name: Sounds, SoundSources: {soundSources: [Voice]}}
)";

// A playtest::Failure passes straight through to the caller, and what the script had printed until
// then is lost with it.
std::string run(Playtest& child, const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    playtest::runScript(child, in, out);
    return out.str();
}

TEST(Script, PlaysByNamePathAndPoint) {
    auto child = Playtest::fixture(kCards);
    const platform::TemporaryFolder folder;
    // Points count from the bottom left of a 1334 by 750 stage, whose middle is 667,375. The cat
    // at -300,0 is therefore tapped at 367,375, and Volume at 0,-200 lies at height 175. The two
    // cards set different percentages, so the bar's figure tells which of them took the tap.
    const std::string seen = run(child, R"(
        # Only the dog's left edge shows beside the curtain.
        tap big dog
        until text Canvas/Bar/Figure 2% 0
        tap 367,375
        until "Figure 1%"
        drag Canvas/Volume 767,175
        wait 1.5
        look
        shot )" + folder.path() + "/new/stage.png");

    EXPECT_THAT(seen, AllOf(HasSubstr("label Canvas/Bar/Figure 1%\n"), HasSubstr("tappable Canvas/cat 367,375\n"),
                            Not(HasSubstr("fish")), Not(HasSubstr("replay"))));
    // The drag ended at 767, which is 100 to the right of the stage's middle, where Volume is
    // centred.
    EXPECT_NEAR(child.node("Knob").localPosition().x, 100, 0.1);
    // The folder "new" did not exist before, so the script's shot has to create it.
    const auto picture = platform::openFolder(folder.path())->read("new/stage.png");
    EXPECT_EQ(platform::probePicture(picture.value_or("")).size, (platform::PixelSize{1334, 750}));
}

TEST(Script, SaysWhichLineFailedAndWhy) {
    // Each script is paired with a part of the message it must fail with. In the one with two
    // untils, the first finds the line with 1% and the second fails, because a line already found
    // does not serve again; its last argument is the limit in seconds.
    const std::pair<const char*, const char*> cases[] = {
        {"wait 1\ntap fish", "line 2, tap fish: cannot reach \"fish\": it is covered by Canvas/Curtain"},
        {"tap replay", "is hidden with Canvas/Board"},
        {"tap Away", "is off the stage"},
        {"tap Tiny", "is scaled to nothing"},
        {"tap cow", "is in no open scene"},
        {"tap cat\nuntil 1%\nuntil 1% 2", "line 3, until 1% 2: no trace line held \"1%\" within 2 s"},
        {"wait soon", "not a number of seconds"},
        {"drag cat", "wrong number of arguments"},
        {"jump", "not a command"},
    };
    // One child serves all the cases, so whatever a script did before it failed is still there for
    // the next.
    auto child = Playtest::fixture(kCards);
    for (const auto& [script, reason] : cases) {
        const std::string lines = script;
        EXPECT_THAT([&] { run(child, lines); }, testing::ThrowsMessage<playtest::Failure>(HasSubstr(reason)));
    }
}

TEST(Script, TheTraceShowsWarningsBesideErrors) {
    Playtest child;
    run(child, "LoadGame two\nuntil \"warning the quiz id\" 1");
    EXPECT_THAT(child.trace(), HasSubstr(" warning the quiz id \"two\" is not a number\n"));
    EXPECT_THAT(child.errors(), testing::IsEmpty()) << "a warning fails no script";
}

TEST(Script, TheSeedDecidesWhatMashingDoes) {
    const auto mashed = [](std::uint64_t seed) {
        auto child = Playtest::fixture(kCards, {.seed = seed});
        run(child, "mash 60");
        EXPECT_NEAR(child.now(), 60, 0.5);
        // Shows that the mashing reached the Speaker; otherwise two equal traces could be equal
        // for want of anything happening.
        EXPECT_TRUE(child.heard("cat"));
        return child.trace();
    };
    EXPECT_EQ(mashed(1), mashed(1));
    EXPECT_NE(mashed(1), mashed(2));
}

TEST(Playtest, AWrongAnswerIsAnotherCardAndNotTheSpeaker) {
    auto child = Playtest::fixture(kCards);
    child.tap("Speaker");
    // The Speaker says "cat", so the cat is the right answer. Of the other cards fish is covered,
    // which leaves big dog, whose tap sets the bar to 2%. The Speaker is a button too, but must
    // not be chosen as an answer.
    EXPECT_EQ(child.tapOtherThan(child.wordHeard()), "big dog");
    EXPECT_EQ(child.textOf("Bar"), "2%");
    EXPECT_THROW(child.wordHeard(1), playtest::Failure);
}

TEST(Playtest, AWordCutOffByTheAnswerToThePressIsNotLostButOneTheLessonCutsAloneIs) {
    struct Case {
        const char* name;
        std::function<void(Playtest&, AudioChannel&)> cut;
        bool isLost;
    };
    // The pad has no onTap, so its press starts nothing by itself. The voice is started here, a
    // given number of frames later, to find where a cut stops counting as the answer to a press:
    // after 1 frame it still does, after 2 it no longer does.
    const auto lateBy = [](int frames) {
        return [frames](Playtest& child, AudioChannel& voice) {
            child.tap("pad");
            child.frames(frames);
            voice.play();
        };
    };
    for (const Case& road : {
             Case{"the tap's answer", [](Playtest& child, AudioChannel&) { child.tap("next"); }, false},
             Case{"two frames after letting go", lateBy(1), false},
             Case{"three frames after letting go", lateBy(2), true},
             Case{"with no press", [](Playtest&, AudioChannel& voice) { voice.play(); }, true},
         }) {
        SCOPED_TRACE(road.name);
        auto child = Playtest::fixture(kReader);
        auto& voice = child.get<AudioChannel>("Voice");
        voice.play();
        // Changed after play(), so that "cat" is sounding while the channel already holds "dog".
        // The next play() on Voice, by whichever road, then cuts the one with the other.
        voice.clip = child.get<AudioChannel>("Words").clip;
        road.cut(child, voice);
        EXPECT_EQ(child.countOf("cut cat (channel Voice by dog)"), 1);
        EXPECT_EQ(child.lostVoices().size(), road.isLost ? 1 : 0);
        child.allowLostVoice("cut cat");
    }

    // Only a cut is an answer: a word that the lesson does not start over another is lost however soon it follows.
    auto child = Playtest::fixture(kReader);
    auto& voice = child.get<AudioChannel>("Voice");
    voice.play();
    child.tap("pad");
    // Channel 0 is Voice, the one entry in soundSources, and it is still saying "cat". The dog is
    // therefore turned away instead of cutting in, and counts as lost although a press came just
    // before.
    child.find<SoundSources>().playbegin(0, child.get<AudioChannel>("Words").clip);
    EXPECT_EQ(child.countOf("busy dog (channel 0 plays cat)"), 1);
    EXPECT_EQ(child.lostVoices().size(), 1);
    child.allowLostVoice("busy dog");
}

} // namespace
} // namespace lessons
