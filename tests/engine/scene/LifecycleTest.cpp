/*
 * Opens small scenes whose components write each lifecycle callback into a diary, and compares it
 * with the expected order of create, show, start, hide and destroy. The tests change nodes at
 * awkward moments: during creation, from timers, in the frame of their destruction and through
 * handles kept too long. Since `takeDiary` empties the diary, each expectation covers what
 * happened after the one before.
 */
#include "engine/BareWorld.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Lifecycle = BareWorld;

TEST_F(Lifecycle, EachPhaseGoesByRankAndThenBySceneOrder) {
    open("A", R"({"name": "boss", "test.Controller": {"number": 1}, "children": [{"name": "w1", "test.Diarist": {}}]},
                 {"name": "w2", "test.Diarist": {}}, {"name": "data", "test.Service": {"number": 1}},
                 {"name": "later", "hidden": true, "test.Diarist": {}})");
    // A phase is finished for the whole scene before the next begins. The service goes first and
    // the controller last, although boss is the parent of w1; w1 and w2 keep their scene order.
    // The hidden node is not even created.
    EXPECT_EQ(takeDiary(), "create:data create:w1 create:w2 create:boss show:data show:w1 show:w2 show:boss");
    frames(2);
    // Start waits for a frame and comes once, although two have run.
    EXPECT_EQ(takeDiary(), "start:data start:w1 start:w2 start:boss");

    node("later").show();
    EXPECT_EQ(takeDiary(), "create:later show:later");
    frames();
    node("later").hide();
    node("later").show();
    frames();
    // Showing again repeats neither create nor start.
    EXPECT_EQ(takeDiary(), "start:later hide:later show:later");
}

TEST_F(Lifecycle, WhatIsAuthoredShownIsCreatedEvenIfSomethingHidesItFirst) {
    open("A", R"({"name": "a", "test.Diarist": {"hidesAtCreation": "b"}}, {"name": "b", "test.Diarist": {}})");
    frames();
    // Hidden by a while the scene is being created, b still gets its create, but no show and no
    // start.
    EXPECT_EQ(takeDiary(), "create:a create:b show:a start:a");
}

TEST_F(Lifecycle, ABoardShownAndCalledInOneStepStartsBeforeItsFirstZeroDelayStep) {
    open("A", R"({"name": "board", "hidden": true, "test.Diarist": {}})");
    callAfter(scenes().active(), 1, [] {
        node("board").show();
        // The delay of 0 is asked for in the same call that shows the board, and its start must
        // still come before the step.
        node("board").get<Diarist>()->after(0, note("step"));
    });
    wait(2);
    EXPECT_EQ(takeDiary(), "create:board show:board start:board step");
}

TEST_F(Lifecycle, ADisabledComponentDoesNotStartButKeepsItsTimers) {
    open("A", R"({"name": "a", "test.Diarist": {"enabled": false}})");
    const auto diarist = node("a").get<Diarist>();
    diarist->after(0.1F, note("timer"));
    wait(1);
    EXPECT_EQ(takeDiary(), "create:a timer");
    diarist->setEnabled(true);
    frames();
    EXPECT_EQ(takeDiary(), "show:a start:a");
}

TEST_F(Lifecycle, DestructionWaitsForTheFramesEndAndThenEmptiesEveryHandle) {
    open("A", R"({"name": "row", "children": [{"name": "a", "test.Diarist": {}}, {"name": "b"}]})");
    frames();
    const Ref<Node> a = node("a");
    const auto diarist = a->get<Diarist>();
    takeDiary();
    a->destroy();
    // Until the frame ends, the destroyed node keeps its place among its siblings.
    EXPECT_EQ(node("b").siblingIndex(), 1);
    frames();
    EXPECT_EQ(takeDiary(), "hide:a destroy:a");
    // The handle to the node and the one to its component are both empty now.
    EXPECT_FALSE(a || diarist);
    EXPECT_EQ(node("b").siblingIndex(), 0);

    const Ref<Node> newcomer = Node::create("newcomer");
    EXPECT_FALSE(a) << "a reused slot does not revive an old handle";
    callAfter(newcomer, 0, [newcomer] {
        Node& self = *newcomer;
        self.destroyNow();
        // Uses the node through a plain reference after its destruction, so its memory has to last
        // at least until the callback returns.
        self.show();
    });
    frames();
    EXPECT_FALSE(newcomer);
}

TEST_F(Lifecycle, AFailingCallbackIsLoggedWithItsPlaceAndTheFrameGoesOn) {
    open("A", R"({"name": "top", "children": [{"name": "a", "test.Diarist": {}}]})");
    const auto diarist = node("a").get<Diarist>();
    // `friendNode` was not set, and `peers` below is empty. Each mistake ends its own timer with
    // one logged error, and the third timer still runs.
    diarist->after(0, [diarist] { diarist->friendNode->show(); });
    diarist->after(0, [diarist] { diarist->peers[3]->write("never"); });
    diarist->after(0, note("goes-on"));
    frames();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("scene A, node top/a, component test.Diarist: followed an empty"),
                                          HasSubstr("index 3")));
    EXPECT_THAT(takeDiary(), HasSubstr("goes-on"));
}

TEST_F(Lifecycle, ACloneHasThePresentStateAndItsOwnInnerReferences) {
    open("A", R"({"name": "outside", "test.Diarist": {}}, {"name": "card", "test.Diarist": {"friendNode": "face",
                 "peers": ["face", "outside"]}, "children": [{"name": "face", "test.Diarist": {}}]})");
    // Changed after loading, so that a copy made from the scene's text instead of the present
    // state would show.
    node("card").get<Diarist>()->number = 7;
    takeDiary();
    Node& copy = node("card").clone();
    EXPECT_EQ(takeDiary(), "create:card create:face show:card show:face");
    const auto copied = copy.get<Diarist>();
    EXPECT_EQ(copied->number, 7);
    // A reference to a node inside the card points to the copy's own face, while one to the
    // outside still points to the original.
    EXPECT_EQ(copied->friendNode.get(), &copy.child(0));
    EXPECT_EQ(copied->peers[0], copy.child(0).get<Diarist>());
    EXPECT_EQ(copied->peers[1], node("outside").get<Diarist>());
}

} // namespace
} // namespace engine
