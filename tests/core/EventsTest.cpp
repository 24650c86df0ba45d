/*
 * Checks the two ways in which lesson parts talk to each other: numbered commands of `LearnEvent`,
 * and named events on the `EventManager` of the current scene. Listeners belong to a node and to
 * the bus of one scene, so the tests destroy nodes and change scenes to see that nothing reaches a
 * listener that is gone. `EventClick` turns button taps into such named events.
 */
#include "core/BrigeTween.h"
#include "core/events/EventClick.h"
#include "core/events/LearnEvent.h"
#include "core/events/ZQKEvent.h"
#include "support/EventLog.h"
#include "support/Playtest.h"

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kBus = "[{name: Bus, EventManager: {}}, {name: First}, {name: Second}]";

TEST(LearnEvent, CommandsHaveTheirCodesInExactLetterCaseOnly) {
    // A word's place in this string is its expected code, from "start" at 0 to "reset" at 21. A
    // word put in between would shift the codes of those after it.
    const auto inCodeOrder = split("start replay intro allon alloff bgon bgoff LEFT RIGHT REPEAT MOVEHAND NONEHAND "
                                   "STARTREPEAT TIMESTART TIMEEND PLAY PAUSE help STOPLOOPSOUND Finish DotBall reset",
                                   ' ');
    for (int code = 0; code < inCodeOrder.count(); ++code) {
        EXPECT_EQ(LearnEvent::GameName(inCodeOrder[code]), code) << inCodeOrder[code];
    }
    // A wrong letter case, an empty payload and a number all give 500, the code for no known
    // command.
    for (const Payload& other : {Payload("Intro"), Payload("finish"), Payload(), Payload(2)}) {
        EXPECT_EQ(LearnEvent::GameName(other), 500);
    }
}

TEST(EventManager, ListenersRunInOrderNestAndEndWithTheirOwner) {
    auto child = Playtest::fixture(kBus);
    const Ref<Node> first = child.node("First");
    const Ref<Node> second = child.node("Second");
    std::string heard;
    // With no listener yet, this call has no effect, and `heard` is still empty afterwards.
    EventManager::TriggerEvent("yes");
    EventManager::StartListening(first, "yes", [&] {
        heard += "a";
        EventManager::TriggerEvent("star");
    });
    EventManager::StartListening(second, "yes", [&] { heard += "b"; });
    EventManager::StartListening(second, "star", [&] { heard += "*"; });

    EventManager::TriggerEvent("Yes");
    // The first listener triggers "star" before it returns, so "*" is heard between "a" and "b".
    // The call with "Yes" adds nothing, since names are compared with their letter case.
    EventManager::TriggerEvent("yes");
    EXPECT_EQ(heard, "a*b");

    // The node has to be gone before the next trigger. After that "yes" reaches the second node
    // alone and adds one "b", and "star" has no listener left.
    first->destroyNow();
    EventManager::StopListening(second, "star");
    EventManager::TriggerEvent("yes");
    EventManager::TriggerEvent("star");
    EXPECT_EQ(heard, "a*bb");
}

TEST(EventManager, EachSceneStartsWithAFreshBusAndOneWithoutLogsEveryCall) {
    auto child = Playtest::fixture(kBus);
    // This log listens on the bus of the first scene. Loading the fixture again replaces that bus,
    // so the later trigger reaches the second log and not this one.
    EventLog earlier({"yes"});
    child.call("Load", "Fixture");
    EventLog later({"yes"});
    EventManager::TriggerEvent("yes");
    EXPECT_THAT(earlier.take(), IsEmpty());
    EXPECT_THAT(later.take(), ElementsAre("yes"));

    // Leaving the lesson leads to a scene without a bus. Both triggers are logged, so the error is
    // not held back after its first time.
    child.call("ComBackGame");
    child.expectError("EventManager");
    EventManager::TriggerEvent("yes");
    EventManager::TriggerEvent("no");
    EXPECT_EQ(child.errors().size(), 2U);
}

TEST(Events, NothingOfALessonThatWasLeftRunsInTheNext) {
    auto child = Playtest::fixture(kBus);
    BrigeTween::Delay(child.node("First"), 1, [] { ZQKEvent::Gamelock = true; });
    child.call("ComBackGame");
    // Two seconds outlast the one-second delay, so the flag would be set by now if the call had
    // survived its scene.
    child.wait(2);
    EXPECT_FALSE(ZQKEvent::Gamelock);
}

TEST(EventClick, ButtonsTriggerTheirEventsAndTheReplayFlagOutlivesTheLesson) {
    // The buttons call methods of the component by name, and the events have names of their own:
    // `introGame` gives "openintro".
    auto child = Playtest::fixture(R"(
- {name: Bus, EventManager: {}, Event.EventClick: {}}
- name: Canvas
  Canvas: {}
  children:
    - for: action in ['startGame', 'introGame', 'soundRepeat', 'replayGame']
      name: $action
      at: [$(index * 120), 0]
      size: [100, 100]
      Image: {}
      Button: {onTap: [{target: Bus, call: $action}]}
)");
    EventLog log({"startgame", "openintro", "soundrepeat", "replaygame"});
    for (const char* button : {"startGame", "introGame", "soundRepeat", "replayGame"}) {
        // The flag is looked at before each tap, so this also proves that the three buttons before
        // "replayGame" leave it alone.
        EXPECT_FALSE(Event::EventClick::isReplay);
        child.tap(button);
    }
    EXPECT_THAT(log.take(), ElementsAre("startgame", "openintro", "soundrepeat", "replaygame"));
    child.call("ComBackGame");
    EXPECT_TRUE(Event::EventClick::isReplay);
}

} // namespace
} // namespace lessons
