/*
 * Checks what lessons share: the instructions, the sound switches, the relaying of button taps and
 * the rule that a game is decided once. The first three tests drive a whole lesson by its buttons;
 * the last two build a small stage from text around a second lesson, defined here with commands of
 * its own. That second lesson also shows that the state of one lesson does not leak into another.
 */
#include "core/events/LearnEvent.h"
#include "grade/g2_12/G2_12.h"
#include "grade/scaffold/registration.h"
#include "support/Stage.h"

namespace lessons {
namespace {

using g2_12::App_G2_12;
using testing::ElementsAre;

constexpr const char* kBedroom = "gamesst2_G212";

grade::App otherLesson({.name = "other",
                        .introCommand = "help",
                        .replayCommand = "reset",
                        .relays = {"onclickLetter", "onClickHint", "onClickPrev", "onClickNext", "onClickNote"},
                        .startsComplete = true});
GRADE_SCAFFOLD(otherLesson);

// Acts as the play controller of the second lesson and keeps the presses in order: a letter by the
// name of its node, the others by a fixed word. A relay without an override here, such as
// onClickNote, leaves no entry.
class PressRecorder final : public grade::PlayController {
public:
    PressRecorder() : PlayController(otherLesson) {}
    static void describe(Schema& /*schema*/) {}

    void onClickLetter(Node& pressed) override { presses.push_back(pressed.name()); }
    void onClickHint() override { presses.push_back("hint"); }
    void onClickPrev() override { presses.push_back("prev"); }
    void onClickNext() override { presses.push_back("next"); }

    List<std::string> presses;
};
ENGINE_COMPONENT(PressRecorder, "other.Sence2");

bool isPlaying(const Playtest& child, std::string_view channel) {
    return child.get<AudioChannel>(channel).isPlaying();
}

TEST(GradeScaffold, InstructionsAreReadAloudInPlaceOfTheButtons) {
    Playtest child(kBedroom);
    child.tap("help");
    EXPECT_TRUE(child.seesText("How to play"));
    EXPECT_TRUE(child.heard("instructions"));
    EXPECT_FALSE(child.sees("start") || child.sees("help"));

    child.tap("close");
    EXPECT_FALSE(child.sees("Instructions"));
    // Closing also has to stop the reading, not just hide the text.
    EXPECT_FALSE(isPlaying(child, "Effects"));
    EXPECT_TRUE(child.canTap("start") && child.canTap("help"));

    child.tap("words");
    child.until("scene s11");
    child.tap("curtain");
    EXPECT_TRUE(child.heard("curtain"));
    child.tap("next");
    child.until("scene g2_12_s2");
}

TEST(GradeScaffold, SwitchingEffectsOffCutsAnEffectButLetsAVoiceFinish) {
    Playtest child(kBedroom);
    auto& sounds = child.find<grade::SoundManager>();
    sounds.playThoai("S_1");
    sounds.playThoai1("s_11");
    EXPECT_FALSE(isPlaying(child, "Voice")) << "an unknown key silences its channel";

    child.tap("help");
    // One voice line is asked for before the switch goes off and another after it, which covers
    // both a line already running and a new request.
    sounds.playThoai2("S_22");
    child.tap("sound-on");
    sounds.playThoai("S_1");
    EXPECT_FALSE(isPlaying(child, "Effects"));
    EXPECT_TRUE(isPlaying(child, "Voice"));
    EXPECT_THAT(child.sounds().back(), testing::HasSubstr("three pillows"));
    EXPECT_FALSE(child.sees("sound-on"));
    // The switch belongs to one lesson; the second keeps its effects on.
    EXPECT_TRUE(otherLesson.SOUND_ENABLE);

    child.tap("sound-off");
    // Switching back on does not resume the effect that was cut.
    EXPECT_FALSE(isPlaying(child, "Effects"));
    EXPECT_FALSE(child.sees("sound-off"));
}

TEST(GradeScaffold, TheMusicSwitchOutlivesItsScene) {
    Playtest child(kBedroom);
    EXPECT_TRUE(isPlaying(child, "Music"));
    child.tap("music-on");
    EXPECT_FALSE(isPlaying(child, "Music"));

    child.tap("start");
    child.wait(1);
    EXPECT_FALSE(isPlaying(child, "Music"));
    EXPECT_FALSE(child.sees("music-on"));
    child.tap("music-off");
    child.wait(100);
    EXPECT_TRUE(isPlaying(child, "Music"));
}

TEST(GradeScaffold, AnotherLessonHasItsOwnCommandsRelaysAndState) {
    // Title sends two commands from one tap, and Play calls the relays one after another. A letter
    // relay with no argument reports the tapped node, here Play; `with: Title` reports Title
    // instead.
    Stage stage(R"(
        {name: Camera, Camera: {}, other.Sence2: {}},
        {name: Title, at: [-300, 0], size: [90, 90], Image: {}, other.EventSen1: {ischange: true},
         Button: {onTap: [{call: onclickLoadIntro}, {call: onclickStart}]}},
        {name: Play, size: [90, 90], Image: {}, other.EventSen2: {},
         Button: {onTap: [{call: onclickLetter}, {call: onclickLetter, with: Title}, {call: onClickNote},
                          {call: onClickHint}, {call: onClickPrev}, {call: onClickNext}]}},
        {name: Replay, at: [300, 0], size: [90, 90], Image: {}, other.EventSen3: {ischange: true},
         Button: {onTap: [{call: onclickReplay}]}})");
    const auto& commands = stage.record(LearnEvent::EVENTGAME);
    EXPECT_TRUE(otherLesson.COMPLETE);
    EXPECT_FALSE(App_G2_12.COMPLETE);
    for (const char* button : {"Title", "Play", "Replay"}) {
        stage.child.tap(button);
    }
    EXPECT_THAT(commands, ElementsAre("help", "start", "reset"));
    EXPECT_THAT(stage.find<PressRecorder>().presses, ElementsAre("Play", "Title", "hint", "prev", "next"));
    EXPECT_FALSE(otherLesson.COMPLETE);
    // onClickVat is not among the lesson's relays, so nothing takes the call.
    EXPECT_FALSE(stage["Play"].send("onClickVat"));
}

TEST(GradeScaffold, AGameIsDecidedOnceAndEndsOnce) {
    Stage stage(R"({name: Camera, Camera: {}, other.Sence2: {}})");
    const auto& commands = stage.record(LearnEvent::EVENTGAME);
    auto& play = stage.find<PressRecorder>();
    play.ischange = true;
    EXPECT_FALSE(play.hasDecided());
    EXPECT_TRUE(play.decide(false));
    // The first verdict stands: a later win is turned down and COMPLETE remains false.
    EXPECT_FALSE(play.decide(true));
    EXPECT_FALSE(otherLesson.COMPLETE);
    EXPECT_TRUE(play.hasDecided());
    // The second call must add no command. What is sent is "replay", not the "reset" that the
    // lesson's replay button sends.
    play.sence3();
    play.sence3();
    EXPECT_THAT(commands, ElementsAre("replay"));
}

} // namespace
} // namespace lessons
