/*
 * Drags items with a simulated pointer and checks where they land, which node holds them and which
 * events go out. Most tests lay out a canvas by pixels, while one uses a camera scene measured in
 * world units. ZQKEvent::Gamelock is shared static state in which true means that the input is
 * open, so the tests that depend on it set it themselves.
 */
#include "core/events/LearnEvent.h"
#include "core/events/ZQKEvent.h"
#include "effects/drag/DragCreater.h"
#include "effects/drag/DropZone.h"
#include "effects/drag/ItemDragComon.h"
#include "effects/drag/markers.h"
#include "support/EventLog.h"
#include "support/Stage.h"

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Nodes authored without a place lie here, so drop points can be given as offsets from them.
constexpr Vec2 kMiddle = kScreenSize / 2;

TEST(DragCreater, IsAcceptedOnceNearAnOpenTargetAndOtherwiseSnapsBack) {
    Stage stage(R"({name: Target}, {name: Item, at: [-300, 0], size: [80, 80], Image: {},
                                    DragCreater: {target: Target, oldPos: [-300, 0]}})");
    const auto& accepted = stage.record(LearnEvent::EVENTITEMSSTEP);
    // Returns true when the item is still visible, that is, when the drop was refused; an accepted
    // item is hidden.
    const auto dropAt = [&](float pixelsOff) {
        stage.child.drag("Item", kMiddle + Vec2{pixelsOff, 0});
        return stage["Item"].isShown();
    };
    EXPECT_TRUE(dropAt(0)) << "the input is closed";
    ZQKEvent::Gamelock = true;
    EXPECT_TRUE(dropAt(0)) << "the target is closed";
    stage.find<DragCreater>().isOpenDrag = true;
    // The limit lies between 179 and 181 pixels from the target, so these two drops pin it from
    // both sides.
    EXPECT_TRUE(dropAt(181));
    EXPECT_THAT(stage.placeOf("Item"), IsAt(-300, 0));
    EXPECT_FALSE(dropAt(179));

    stage["Item"].show();
    EXPECT_TRUE(dropAt(0)) << "it has been dropped already";
    EXPECT_FALSE(stage.find<DragCreater>().isDrag);
    EXPECT_THAT(accepted, ElementsAre("Item"));
}

TEST(ItemDragComon, TheTargetUnderItComparesIdsBeforeTheDragEnds) {
    Stage stage(R"({name: Three, at: [0, 100], size: [99, 99], Image: {}, ItemDropComon: {id: 3}},
        {name: Four, at: [0, -100], size: [99, 99], Image: {}, ItemDropComon: {id: 4}},
        {name: Item, at: [-300, 0], size: [80, 80], Image: {}, ItemDragComon: {id: 3}},
        {name: Stranger, at: [300, 0], size: [80, 80], Image: {}, Draggable: {}})");
    std::vector<std::string> heard;
    for (const int id : {LearnEvent::BALLONSBOOM, LearnEvent::EVENTGAME, LearnEvent::LOADVIDEO}) {
        // The payload is either a drop target or a dragged item, so the name heard is that of the
        // target for 9 and 2 and that of the item for 1.
        systemOf<Dispatcher>().add(id, stage["Canvas"], {}, [&heard, id](const Payload& payload) {
            const auto* drop = payload.as<ObjDrop>();
            heard.push_back(concat(id, " ", (drop ? drop->_sceneObject : payload.as<ObjDrag>()->_sceneObject)->name()));
        });
    }
    const auto& steps = stage.record(LearnEvent::SOUNDEFFECT);
    stage.child.drag("Stranger", "Four");
    // Out of the way, so that it cannot come between Item and Four in the next drag. Its own drop
    // must leave no entry in heard.
    stage["Stranger"].hide();
    stage.child.drag("Item", "Four");
    EXPECT_THAT(stage.placeOf("Item"), IsAt(0, -100));
    EXPECT_THAT(stage.find<ItemDragComon>().posStart, IsAt(-300, 0));
    stage.child.drag("Item", "Three");
    // Item has id 3: Four answers 9 for a mismatch and Three answers 2 for a match, each ahead of
    // the item's own 1.
    EXPECT_THAT(heard, ElementsAre("9 Four", "1 Item", "2 Three", "1 Item"));
    EXPECT_GT(steps.count(), 10);
}

TEST(Draggable, LandsInTheLastZoneItCrossedOrElseInItsHolder) {
    Stage stage(R"({name: Near, size: [99, 99], Image: {}, DropZone: {}},
        {name: Far, at: [200, 0], size: [99, 99], Image: {}, DropZone: {}},
        {name: Tray, at: [-300, 0], children: [{name: Item, size: [80, 80], Image: {}, Draggable: {}}]})");
    stage.child.swipe("Item", {-60, 0});
    EXPECT_EQ(stage["Item"].parent()->name(), "Tray");
    // The pointer crosses Near and then Far and lets go well beyond both, since Far ends at about
    // 250. Far still becomes the parent, and the item stays where it was released.
    stage.child.drag("Item", kMiddle + Vec2{500, 0}, 1);
    EXPECT_EQ(stage["Item"].parent()->name(), "Far");
    EXPECT_THAT(stage["Item"].position(), IsAt(kMiddle.x + 500, kMiddle.y));
    EXPECT_TRUE(stage.child.canTap("Item"));
}

TEST(Drag, KeepsTheGrabbedPointWhereZumblyDragJumpsUnderTheFinger) {
    auto child = Playtest::fixture(R"([{name: Camera, at: [0, 0, -10], Camera: {}},
        {name: Crate, at: [0, 0, 2], size: [2, 2], BoxCollider: {}, Drag: {}},
        {name: Zumbly, at: [-4, 0], size: [2, 2], Image: {}, ZumblyDrag: {}}])");
    // A hundred pixels make one unit. Crate moves by the finger's travel of (2, 1), not to the
    // finger at (2.8, 1), and keeps its depth. Zumbly, grabbed 0.8 off its centre, ends with its
    // centre under the finger at (-2, -2).
    child.drag(kMiddle + Vec2{80, 0}, kMiddle + Vec2{280, 100});
    EXPECT_THAT(child.node("Crate").position(), IsAt(2, 1));
    EXPECT_EQ(child.node("Crate").position().z, 2);
    child.drag(kMiddle + Vec2{-320, 0}, kMiddle + Vec2{-200, -200});
    EXPECT_THAT(child.node("Zumbly").position(), IsAt(-2, -2));
}

TEST(EndMove, ReportsThePointerOnlyAfterADragWhileTheInputIsOpenAndMutiDragAnswersWithItsSound) {
    Stage stage(R"({name: Sounds, AudioChannel: {}, MutiDrag: {source: ., incorrect: "sfx:no", reload: "sfx:start"}},
        {name: Boy, size: [99, 99], Image: {}, EndMove: {Id: 2, Male: true}, Pro: {id: 2}, CheckTrueDrop: {}})");
    EventLog events;
    // Leaves for the corner first, so that every call enters Boy afresh.
    const auto enter = [&] {
        stage.child.moveTo(Vec2{10, 10});
        stage.child.moveTo("Boy");
        return events.take();
    };
    ZQKEvent::Gamelock = true;
    EXPECT_THAT(enter(), IsEmpty()) << "no drag has ended";
    ZQKEvent::isEndDrag = true;
    ZQKEvent::Gamelock = false;
    EXPECT_THAT(enter(), IsEmpty()) << "the input is closed, as during a carry";
    ZQKEvent::Gamelock = true;
    EXPECT_THAT(enter(), ElementsAre("4 Boy"));
    EXPECT_THAT(stage.child.sounds(), ElementsAre("start", "no"));
}

} // namespace
} // namespace lessons
