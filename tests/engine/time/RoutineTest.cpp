/*
 * Checks when routines start, resume and stop, by the order of the entries they leave in the
 * diary. The fixture's small routines wait and then note an entry, alone or awaited by one
 * another, and are run by one component on its own node. Taking the diary also empties it, so each
 * comparison covers what happened since the last one.
 */
#include "engine/BareWorld.h"

namespace engine {
namespace {

class RoutineTest : public BareWorld {
protected:
    static Routine noteAfter(Wait wait, std::string entry) {
        co_await wait;
        note(entry)();
    }
    static Routine nested() {
        note("begun")();
        co_await noteAfter(waitSeconds(1), "inner");
        co_await noteAfter(endOfFrame(), "same-frame");
        // Awaited when the end of this frame has already come, so it resumes at the end of the
        // next one.
        co_await noteAfter(endOfFrame(), "next-frame");
    }
    static Routine failing() {
        co_await nextFrame();
        // Using a reference to no node is the failure, raised after a wait so that it happens in a
        // resumed routine.
        Ref<Node>()->show();
    }
    static Routine awaitFailure() {
        co_await failing();
        note("went-on")();
    }

    Diarist& runner = Node::create("runner").add<Diarist>();
};

TEST_F(RoutineTest, IsLazyThenSynchronousUpToItsFirstWait) {
    frames();
    takeDiary();
    Routine routine = nested();
    EXPECT_EQ(takeDiary(), "");
    const RunningRoutine running = runner.run(std::move(routine));
    EXPECT_EQ(takeDiary(), "begun");
    // A frame lasts a sixtieth of a second, so the wait of 1 s ends in the 60th.
    frames(59);
    EXPECT_EQ(takeDiary(), "");
    frames();
    EXPECT_EQ(takeDiary(), "inner same-frame");
    frames();
    EXPECT_EQ(takeDiary(), "next-frame");
    EXPECT_FALSE(running.isActive());
}

TEST_F(RoutineTest, StoppedGameTimeHoldsOnlyTimedWaits) {
    frames();
    takeDiary();
    bool ready = false;
    gameClock().setTimeScale(0);
    runner.run(noteAfter(waitSeconds(0.1F), "game"));
    runner.run(noteAfter(waitRealSeconds(0.5F), "real"));
    runner.run(noteAfter(waitUntil([&] { return ready; }), "ready"));
    runner.run(noteAfter(nextFrame(), "frame"));
    wait(1);
    ready = true;
    frames();
    // The entry "game" is missing because its 0.1 s are game time, which stands still at scale 0.
    EXPECT_EQ(takeDiary(), "frame real ready");
}

TEST_F(RoutineTest, StopsForGoodWhenItsRunnerIsHiddenButNotWhenDisabled) {
    runner.run(noteAfter(waitSeconds(1), "hidden"));
    runner.node().hide();
    // Run on a hidden node, it is dropped rather than kept for the next show.
    runner.run(noteAfter(nextFrame(), "never-started"));
    runner.node().show();
    runner.run(noteAfter(waitSeconds(1), "disabled"));
    runner.setEnabled(false);
    takeDiary();
    wait(2);
    EXPECT_EQ(takeDiary(), "disabled");
}

TEST_F(RoutineTest, AFailureInsideEndsTheWholeRoutineWithOneError) {
    const RunningRoutine running = runner.run(awaitFailure());
    frames(3);
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("node runner")));
    EXPECT_THAT(takeDiary(), testing::Not(testing::HasSubstr("went-on")));
    EXPECT_FALSE(running.isActive());
}

TEST_F(RoutineTest, CallsByNameRepeatAndAreCancelledByName) {
    frames();
    takeDiary();
    runner.performRepeatedly("write", 0.5F, 1);
    runner.after(3, note("other"));
    wait(2);
    // The first call comes after 0.5 s and the next 1 s later, so two fall within 2 s.
    EXPECT_EQ(takeDiary(), ":runner :runner");
    runner.cancelPerform("write");
    wait(2);
    EXPECT_EQ(takeDiary(), "other");
}

} // namespace
} // namespace engine
