#include "engine/BareWorld.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/MediaRoom.h"
#include "engine/draw/Renderer.h"
#include "engine/ui/Label.h"
#include "platform/Archive.h"
#include "platform/Picture.h"
#include "support/Peak.h"

namespace engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// Does one thing without end, in the way that `how` names.
class Runaway final : public Component {
public:
    static void describe(Schema& schema) {
        schema.required("how", &Runaway::how);
        schema.optional("child", &Runaway::child);
        schema.operation("fork", &Runaway::fork);
    }

    std::string how;
    Template child;

private:
    void onCreate() override {
        if (how == "spawns inside itself") {
            child.instantiate(node());
        } else if (how == "doubles its timers") {
            doubleTimers();
        } else if (how == "doubles its routines") {
            run(doubleRoutines());
        }
    }

    void onFrame() override {
        if (how == "clones itself") {
            node().clone();
        }
        while (how == "sinks") {
            Node& next = Node::create("holder", node().parent());
            node().setParent(next);
        }
    }

    void fork(int levels) {
        for (int call = 0; levels > 0 && call < 2; ++call) {
            perform("fork", concat(levels - 1));
        }
    }

    void doubleTimers() {
        after(0, [this] { doubleTimers(); });
        after(0, [this] { doubleTimers(); });
    }

    Routine doubleRoutines() {
        co_await nextFrame();
        for (int copy = 0; copy < 2; ++copy) {
            onCreate();
        }
    }
};

ENGINE_COMPONENT(Runaway, "test.Runaway");

/// With "#" standing for a running number.
std::string repeated(int times, std::string_view item) {
    List<std::string> items;
    while (items.count() < times) {
        items.push_back(replaceAll(item, "#", concat(items.count())));
    }
    return join(items, ",");
}

using Limits = BareWorld;

TEST_F(Limits, WhatGrowsWithoutEndIsStoppedAndTheNextSceneHasRoomAgain) {
    services.packaged->write("Resources/Egg.json",
                             R"({"name": "egg", "test.Runaway": {"how": "spawns inside itself", "child": "Egg"}})");
    const std::pair<std::string, std::string> kCases[] = {{"clones itself", "nodes already"},
                                                          {"spawns inside itself", "nest too deeply"},
                                                          {"sinks", "128 deep"},
                                                          {"doubles its timers", "timers and tweens already"},
                                                          {"doubles its routines", "routines already"}};
    for (const auto& [how, message] : kCases) {
        open("Scene", R"({"name": "egg", "test.Runaway": {"child": "Egg", "how": ")" + how + R"("}})");
        frames(17);
        EXPECT_THAT(takeErrors(), Contains(HasSubstr(message))) << how;

        open("Scene", R"({"name": "a", "test.Diarist": {}})");
        Component& next = *node("a").clone().get<Diarist>();
        next.after(0, note("timer"));
        next.run([]() -> Routine { co_return; }());
        frames();
        EXPECT_THAT(takeDiary(), HasSubstr("timer")) << how;
    }
}

TEST_F(Limits, CallsThatEachMakeTwoMoreAreCutShort) {
    open("Scene", R"({"name": "a", "test.Runaway": {"how": "forks"}})");
    EXPECT_THAT([] { node("a").send("fork", "40"); }, testing::Throws<std::runtime_error>());
}

TEST_F(Limits, ASceneThatWouldTakeLongToReadIsRefused) {
    const std::string crowd = repeated(9000, R"({"name": "#"})");
    const std::pair<std::string, std::string> kCases[] = {
        {std::string(3 << 20, ' '), "longer than"},
        {"{" + repeated(1001, R"("#": 0)") + "}", "more than 1000 keys"},
        {crowd + "," + crowd, "at most 10000 nodes"},
        {R"({"name": "a", "Polyline": {"points": [)" + repeated(10'001, "null") + "]}}", "a shorter list"},
        {crowd + R"(, {"name": "a", "test.Diarist": {"peers": [)" + repeated(3000, R"("/a")") + "]}}",
         "quicker to follow"}};
    for (const auto& [nodes, message] : kCases) {
        open("Scene", nodes);
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(message)));
    }
}

TEST_F(Limits, ABundleWhoseIndexIsABombIsRefused) {
    EXPECT_FALSE(Bundle::openBytes("bomb", platform::writeArchive({{"bundle.json", std::string(1 << 20, '[')}})));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("nested too deeply")));
}

TEST_F(Limits, AGraphicFarLargerThanTheStageCostsNoMoreThanOneThatCoversIt) {
    open("Scene", R"({"name": "Canvas", "Canvas": {}, "children": [
        {"name": "a", "Polyline": {"points": [[0, 0]], "width": 1e9}},
        {"name": "b", "Polyline": {"points": [[-1e9, 0], [1e9, 1]], "width": 1e9}}]})");
    const support::Cost cost = support::costOf([] { renderer().draw(); });
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
    EXPECT_TRUE(cost.isBearable()) << cost;
    RecordProperty("cost", testing::PrintToString(cost));
}

TEST_F(Limits, ABundleIndexThatWouldUnpackBeyondItsLimitIsRefusedBeforeUnpacking) {
    const std::string bomb = platform::writeArchive({{"bundle.json", std::string(std::size_t{100} << 20, ' ')}});
    const support::Cost cost = support::costOf([&] { EXPECT_FALSE(Bundle::openBytes("bomb", bomb)); });
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("bundle.json unpacks to more than 2097152 bytes")));
    EXPECT_TRUE(cost.isBearable()) << cost;
    RecordProperty("cost", testing::PrintToString(cost));
}

TEST_F(Limits, ABundleOfTwoIndexesIsRefused) {
    const std::string twice = platform::writeArchive({{"bundle.json", R"({"scenes": []})"}, {"bundle.jsoo", "{}"}});
    std::string renamed = twice;
    for (std::size_t at = renamed.find("bundle.jsoo"); at != std::string::npos; at = renamed.find("bundle.jsoo")) {
        renamed.replace(at, 11, "bundle.json");
    }
    const support::Cost cost = support::costOf([&] { EXPECT_FALSE(Bundle::openBytes("twice", renamed)); });
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("two entries named bundle.json")));
    EXPECT_TRUE(cost.isBearable()) << cost;
}

TEST_F(Limits, MediaShareOneRoomWhichTheirSceneGivesBack) {
    const MediaRoom others(MediaRoom::kTotalBytes - 10'000'000);
    services.packaged->write("a.png", platform::encodePng(platform::Picture({2000, 2000})));
    const std::string canvas = R"({"name": "Canvas", "Canvas": {}, "children": [{"name": "a", "size": [2000, 2000], )";
    for (int time = 0; time < 3; ++time) {
        open("Scene", canvas + R"("ScratchCard": {}}]})");
        frames();
        open("Scene", "");
        frames();
    }
    EXPECT_THAT(takeErrors(), testing::IsEmpty());

    open("Scene", canvas + R"("ScratchCard": {}, "Image": {"picture": "a.png"}}]})");
    renderer().draw();
    EXPECT_THAT(takeErrors(), Contains(HasSubstr("filled the memory")));
}

TEST_F(Limits, APileOfBodiesIsThinnedOnce) {
    open("Scene", repeated(502, R"({"name": "#", "Body": {"type": "static"}, "CircleCollider": {"radius": 1}})"));
    frames(2);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("node 500"), HasSubstr("node 501")));
}

TEST_F(Limits, AnEndlessTextIsCutShortAndAFullFrameStopsDrawing) {
    open("Scene", R"({"name": "a", "Label": {"text": ")" + std::string(1'000'000, 'a') + R"("}})");
    EXPECT_THROW(node("a").get<Label>()->letterBox(10'000), std::out_of_range);

    open("Scene", repeated(200, R"({"name": "#", "Particles": {"burst": 1000000000, "playOnShow": true}})"));
    renderer().draw();
    EXPECT_THAT(takeErrors(), Contains(HasSubstr("the frame is full")));
}

} // namespace
} // namespace engine
