/*
 * Taps and hovers over cards and buttons, and checks what their relays report and when.
 * `ZQKEvent::Gamelock` works the other way round from its name: true lets answers in, and a judged
 * tap sets it back to false. `EventCheck::CurrentName` holds the answer that a tapped name is
 * compared with. Reports arrive as a numbered `LearnEvent` with its payload or as a named event,
 * and `EventLog` gathers both in the order of their sending.
 */
#include "core/events/EventCheck.h"
#include "core/events/LearnEvent.h"
#include "core/events/ZQKEvent.h"
#include "core/relays/ItemClick.h"
#include "engine/ui/Canvas.h"
#include "support/EventLog.h"
#include "support/Playtest.h"

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Events = std::vector<std::string>;

constexpr Vec2 kMiddle = kScreenSize / 2;

/// "Cat" lies in the middle of the stage with these keys, and "Dog" beside it.
Playtest stageWith(std::string_view keys) {
    // The keys are pasted into the middle of Cat's entry, so they must be YAML pairs joined by
    // commas. Cat has no place of its own unless they give one, and then lies at the centre.
    return Playtest::fixture(concat(R"(
- {name: Bus, EventManager: {}, AudioChannel: {clip: "sfx:pop"}}
- name: Canvas
  Canvas: {}
  children:
    - {name: Cat, size: [100, 100], )",
                                    keys, R"(}
    - {name: Dog, at: [200, 0], size: [100, 100], Image: {}, onClick: {}}
)"));
}

TEST(Relays, ReportWhatWasTouchedAndMindTheInputFlag) {
    struct Case {
        const char* keys;
        Events whileClosed;
        Events whileOpen;
    };
    // The item, step, `LearnTween` and balloon relays stay silent until the flag is true.
    // `ArrowClick`, `ItemCheck`, `ClickSpirte`, `LearnClick` and `LearnClickSound` report either
    // way, and the last two send the name in lower case. In the third case Cat can be hit by its
    // Image and by its collider, yet one tap gives one pair of reports.
    const Case cases[] = {
        {"Image: {}, ItemClick: {}", {}, {"5 click", "4 Cat"}},
        {"BoxCollider: {}, LearnTween.Click: {}", {}, {"5 click", "4 Cat"}},
        {"Image: {}, BoxCollider: {}, ItemClick: {isNoClick: true}", {}, {"5 click", "4 Cat"}},
        {"Image: {}, ItemClickStep: {}", {}, {"6 Cat"}},
        {"BoxCollider: {}, LearnTween.Touch: {}", {}, {"6 Cat"}},
        {"Image: {}, BalloonClickChild: {IsLock: true}", {}, {"boom", "1 Cat"}},
        {"Image: {}, ArrowClick: {IsLock: true}", {"arrow"}, {"arrow"}},
        {"Image: {}, BalloonClick: {}", {}, {"boom"}},
        {"Image: {}, ItemCheck: {}", {"7 Cat"}, {"7 Cat"}},
        {"BoxCollider: {}, ClickSpirte: {}", {"2 Cat"}, {"2 Cat"}},
        {"Image: {}, LearnClick: {isLost: true}", {"2 cat", "5 click"}, {"2 cat", "5 click"}},
        {"Image: {}, LearnClickSound: {}", {"3 cat"}, {"3 cat"}},
    };
    for (const Case& relay : cases) {
        SCOPED_TRACE(relay.keys);
        // A new stage for each relay keeps listeners and flags of the last one out of the count.
        auto child = stageWith(relay.keys);
        EventLog log({"boom", "arrow"});
        child.tap(kMiddle);
        EXPECT_EQ(log.take(), relay.whileClosed);
        ZQKEvent::Gamelock = true;
        child.tap(kMiddle);
        EXPECT_EQ(log.take(), relay.whileOpen);
    }
}

TEST(Relays, ACardComesToTheFrontOnlyWhileAnswersAreAccepted) {
    auto child = stageWith("at: [-200, 30], Image: {}, ItemClick: {}");
    child.moveTo("Cat");
    EXPECT_EQ(child.node("Cat").siblingIndex(), 0);
    // The pointer has to leave the card first, so that coming back counts as entering it again,
    // now with the flag set.
    child.moveTo(kMiddle);
    ZQKEvent::Gamelock = true;
    child.moveTo("Cat");
    // Cat and Dog are the two children of the canvas, so index 1 is the front.
    EXPECT_EQ(child.node("Cat").siblingIndex(), 1);
    EXPECT_EQ(child.find<ItemClick>().oldPos, Vec3(-200, 30));
}

TEST(Relays, AnAnswerButtonJudgesOneTapAtATime) {
    auto child = stageWith("Image: {}, onClick: {}");
    EventLog log({"yes", "no"});
    EventCheck::CurrentName = "Cat";
    ZQKEvent::Gamelock = true;
    child.tap("Dog");
    // The tap on Dog has closed the flag, so this one is not judged, although Cat is the right
    // answer. It takes a reopened flag for the "yes" further down.
    child.tap("Cat");
    EXPECT_THAT(log.take(), ElementsAre("no"));
    EXPECT_EQ((*EventCheck::currentGame)->name(), "Dog");

    ZQKEvent::Gamelock = true;
    child.tap("Cat");
    EXPECT_THAT(log.take(), ElementsAre("yes"));
}

TEST(Relays, AShotIsHeardSoonAndJudgedLaterByTheQuestionOfItsTap) {
    for (const auto& [question, verdict, mood] : {std::tuple{"Cat", "yes", "Yes"}, {"Dog", "no", "sad"}}) {
        // The shot's sound comes from the channel on "Bus", which holds "pop".
        auto child = stageWith("Image: {}, ArrowClick: {audio: Bus, isYesNo: true}, "
                               "Animator: {start: idle, states: {idle: {}, Yes: {}, sad: {}}}");
        EventLog log({"yes", "no"});
        EventCheck::CurrentName = question;
        ZQKEvent::Gamelock = true;
        child.tap("Cat");
        EXPECT_FALSE(ZQKEvent::Gamelock);
        // The answer changes while the shot is under way. The verdict must still follow the name
        // that was current at the tap, so neither case is judged against "Hen".
        EventCheck::CurrentName = "Hen";

        EXPECT_NEAR(child.until("sound pop"), 0.3, 0.06);
        // The shot is heard at 0.3 seconds. At 0.95 there is no verdict yet, and at 1 second it is
        // there together with the animal's mood.
        child.wait(0.65F);
        EXPECT_THAT(log.take(), IsEmpty());
        child.wait(0.05F);
        EXPECT_THAT(log.take(), ElementsAre(verdict));
        EXPECT_EQ(child.find<Animator>().state(), mood);
    }
}

TEST(Relays, ATappedBalloonBursts) {
    // The sixth name differs from the others, so ending in "burst" shows that a tap plays the
    // entry at index 5.
    auto child = stageWith("Image: {}, BalloonClick: {}, Ball: {NameBalls: [idle, idle, idle, idle, idle, burst]}, "
                           "Animator: {start: idle, states: {idle: {}, burst: {}}}");
    ZQKEvent::Gamelock = true;
    child.tap("Cat");
    EXPECT_EQ(child.find<Animator>().state(), "burst");
}

TEST(ChangeScene, CommandButtonsTurnThePanelsAndOnlyResetReloads) {
    auto child = Playtest::fixture(R"(
- name: Canvas
  Canvas: {}
  ChangeScene: {scenes: [Panel0, Panel1, Panel2, Panel3]}
  children:
    - {for: i in range(4), name: Panel$i, hidden: true}
    - for: command in ['Intro', 'Start', 'Replay', 'Help', 'Reset']
      name: $command
      at: [$(index * 130 - 300), 0]
      size: [100, 100]
      Image: {}
      LearnClick: {}
)");
    // Their order matches that of the panels: "Start" is at index 1 and must show `Panel1` and
    // hide the other three. `LearnClick` sends the names in lower case, which is how the commands
    // are spelled.
    const List<std::string> buttons{"Intro", "Start", "Replay", "Help"};
    for (int tapped = 0; tapped < buttons.count(); ++tapped) {
        child.tap(buttons[tapped]);
        EXPECT_FALSE(child.sees(buttons[tapped]));
        for (int panel = 0; panel < buttons.count(); ++panel) {
            EXPECT_EQ(child.node(concat("Panel", panel)).isShown(), panel == tapped);
        }
    }
    // Six seconds without a second "scene Fixture" show that none of the four commands reloads the
    // lesson, not even "Replay".
    child.wait(6);
    EXPECT_EQ(child.countOf("scene Fixture"), 1);
    EXPECT_FLOAT_EQ(child.node("Reset").localScale().x, 1.2F);

    child.tap("Reset");
    EXPECT_NEAR(child.until("scene Fixture"), 0.5, 0.06);
}

} // namespace
} // namespace lessons
