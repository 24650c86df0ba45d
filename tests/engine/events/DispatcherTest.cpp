/*
 * Sends numbered events to listeners on nodes of their own and reads from a diary who heard what,
 * in which order. A listener runs a replaceable function, which at first notes its node's name and
 * the payload's text. The tests nest events, let listeners come and go during one, fill an event's
 * list and let an event echo.
 */
#include "engine/BareWorld.h"

namespace engine {
namespace {

class Listener final : public Component {
public:
    void hear(const Payload& payload) { act(payload); }
    void join() { listen(1, &Listener::hear); }
    void leave() { stopListening(1, &Listener::hear); }

    // Called unchecked, so it must be set before the first event, as `listener` does.
    std::function<void(const Payload&)> act;
};

class NumberedEvents : public BareWorld {
protected:
    static Listener& listener(std::string name) {
        auto& made = Node::create(name).add<Listener>();
        made.act = [name](const Payload& payload) { note(name + payload.text())(); };
        return made;
    }
};

TEST_F(NumberedEvents, NestAndAllowListenersToComeAndGoMeanwhile) {
    Listener& first = listener("a");
    Listener& leaver = listener("b");
    Listener& joiner = listener("c");
    first.join();
    // A second join adds nothing: "a1" is noted once.
    first.join();
    leaver.join();
    first.act = [&](const Payload& payload) {
        note("a" + payload.text())();
        if (payload.text() == "1") {
            // The inner event finishes first, as "a2 b2". The leaver then misses the "1" still on
            // its way to it, and the joiner hears nothing until the next dispatch.
            dispatch(1, "2");
            leaver.leave();
            joiner.join();
        }
    };
    dispatch(1, "1");
    EXPECT_EQ(takeDiary(), "a1 a2 b2");
    dispatch(1, first.node());
    EXPECT_EQ(takeDiary(), "a c");
}

TEST_F(NumberedEvents, AnEleventhListenerIsRefusedUntilAnOwnerIsDestroyed) {
    for (int i = 0; i < 11; ++i) {
        listener(concat(i)).join();
    }
    EXPECT_EQ(takeErrors().size(), 1U);
    node("3").destroyNow();
    // The newcomer takes the place of "3" in the order, not the end.
    listener("new").join();
    dispatch(1);
    EXPECT_EQ(takeDiary(), "0 1 2 new 4 5 6 7 8 9");
}

TEST_F(NumberedEvents, AnEndlessEchoIsCutOff) {
    Listener& echo = listener("echo");
    echo.act = [](const Payload&) {
        // Two calls each time, so a limit on depth alone would still leave a doubling at each
        // level.
        dispatch(1);
        dispatch(1);
    };
    echo.join();
    dispatch(1);
    EXPECT_THAT(takeErrors(), testing::Contains(testing::HasSubstr("nest too deeply")));
}

} // namespace
} // namespace engine
