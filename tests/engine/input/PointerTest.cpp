/*
 * Plays taps, swipes and drags on small scenes and compares the events that reach the nodes with
 * the expected list. Probe components, one kind for each group of pointer callbacks, write into
 * one shared list, which `takeEvents` hands over and empties. A probe can also destroy its node or
 * throw in the middle of a gesture, to show that the gesture goes on. The last test turns from
 * graphics on a canvas to colliders in the camera's world.
 */
#include "engine/ui/Canvas.h"
#include "support/Playtest.h"

#include <utility>

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle = kScreenSize / 2;

/// Notes the events that reach it as "event node". On `dieOn` it destroys its node, and on `failOn` it throws.
class Probe : public Component {
public:
    static void describe(Schema& schema) {
        schema.optional("dieOn", &Probe::dieOn);
        schema.optional("failOn", &Probe::failOn);
    }

    // One list for the probes of each kind, so that the order between different nodes shows as
    // well.
    static inline RunVar<std::vector<std::string>> events;
    std::string dieOn;
    std::string failOn;

protected:
    void note(const std::string& event) {
        // Noted before the probe throws or dies, so that the event that caused it is in the list
        // too.
        events->push_back(event + " " + node().name());
        if (event == failOn) {
            throw std::runtime_error("the probe failed");
        }
        if (event == dieOn) {
            // This takes the probe itself along with its node, so nothing that uses a member may
            // follow.
            node().destroyNow();
        }
    }
};

class TapProbe final : public Probe {
    void onTap(const Pointer&) override { note("tap"); }
};

class TouchProbe final : public Probe {
    void onPointerEnter(const Pointer&) override { note("enter"); }
    void onPointerExit(const Pointer&) override { note("exit"); }
    void onPointerDown(const Pointer&) override { note("down"); }
    void onPointerUp(const Pointer&) override { note("up"); }
    // `note` appends the node's own name, which gives "drop Piece on Slot".
    void onPointerDrop(const Pointer& pointer) override { note("drop " + pointer.dragged->name() + " on"); }
};

class DragProbe final : public Probe {
    void onDragBegin(const Pointer&) override { note("begin"); }
    // Follows the finger by adding up its steps. Moves are not noted, so the lists do not depend
    // on how many steps a drag takes.
    void onDragMove(const Pointer& pointer) override { node().setPosition(node().position() + pointer.delta); }
    void onDragEnd(const Pointer&) override { note("end"); }
};

class PressProbe final : public Probe {
    void onColliderDown(const Pointer&) override { note("press"); }
    void onColliderUp(const Pointer&) override { note("lift"); }
};

ENGINE_COMPONENT(TapProbe, "TapProbe");
ENGINE_COMPONENT(TouchProbe, "TouchProbe");
ENGINE_COMPONENT(DragProbe, "DragProbe");
ENGINE_COMPONENT(PressProbe, "PressProbe");

/// The nodes on an overlay whose units are pixels.
Playtest onCanvas(std::string_view nodes) {
    return Playtest::fixture(concat("[{name: Canvas, Canvas: {height: 750}, children: [", nodes, "]}]"));
}

std::vector<std::string> takeEvents() {
    return std::exchange(*Probe::events, {});
}

TEST(Pointer, TheTopmostGraphicThatCatchesIsHit) {
    // A graphic catches even when it is transparent or seen from behind. One that is shrunk to
    // nothing, hidden, disabled or told not to catch lets the tap through to Bottom.
    const std::pair<const char*, const char*> cases[] = {
        {"Image: {}", "Top"},
        {"Image: {color: '#ffffff00'}", "Top"},
        {"Image: {}, turn: [0, 180, 0]", "Top"},
        {"Image: {}, scale: 0", "Bottom"},
        {"Image: {}, turn: 45", "Bottom"},
        {"Image: {}, hidden: true", "Bottom"},
        {"Image: {enabled: false}", "Bottom"},
        {"Image: {catchesPointer: false}", "Bottom"},
        {"Image: {}, CanvasGroup: {catchesPointer: false}", "Bottom"},
    };
    for (const auto& [top, hit] : cases) {
        auto child = onCanvas(concat("{name: Bottom, size: [100, 100], Image: {}, TapProbe: {}},",
                                     "{name: Top, size: [100, 100], TapProbe: {}, ", top, "}"));
        // Near the corner of both squares, which reach 50 from the middle. Turned by 45 degrees,
        // Top is a diamond that holds points whose x and y add up to at most 70.7; here they add
        // up to 90, so Bottom is hit.
        child.tap(kMiddle + Vec2{45, 45});
        EXPECT_THAT(takeEvents(), ElementsAre(concat("tap ", hit))) << top;
    }
}

TEST(Pointer, EventsBubbleToTheFirstLiveHandlerAndAFingerEntersAndLeavesTheWholeChain) {
    auto child = onCanvas(R"({name: Panel, TouchProbe: {}, TapProbe: {}, children: [
        {name: Card, TouchProbe: {}, TapProbe: {enabled: false}, children: [
            {name: Picture, size: [100, 100], Image: {}}]}]})");
    // Picture has no handler, so the events climb. Down and up stop at Card, while the tap passes
    // Card's disabled probe and goes to Panel. Enter and exit are told to both, the inner node
    // first.
    child.tap("Picture");
    EXPECT_THAT(takeEvents(), ElementsAre("enter Card", "enter Panel", "down Card", "up Card", "tap Panel", "exit Card",
                                          "exit Panel"));
}

TEST(Pointer, ASlidingFingerTapsUnlessItLeavesTheHandlerOrDragsSomething) {
    auto child = onCanvas(R"({name: Plain, size: [200, 200], Image: {}, TapProbe: {}},
        {name: Other, at: [300, 0], size: [200, 200], Image: {}, TapProbe: {}},
        {name: Piece, at: [-300, 0], size: [200, 200], Image: {}, TapProbe: {}, DragProbe: {}})");
    // Plain reaches 100 to each side, so a slide of 60 ends inside it and still taps.
    child.swipe("Plain", {60, 0});
    EXPECT_THAT(takeEvents(), ElementsAre("tap Plain"));
    // Neither node taps: Plain was left, and Other was not where the finger went down.
    child.drag("Plain", "Other");
    EXPECT_THAT(takeEvents(), IsEmpty());
    // Six pixels are too few to begin a drag, so this is a tap. The 30 below begin one, and the
    // tap is dropped.
    child.swipe("Piece", {6, 0});
    EXPECT_THAT(takeEvents(), ElementsAre("tap Piece"));
    child.swipe("Piece", {0, 30});
    EXPECT_THAT(takeEvents(), ElementsAre("begin Piece", "end Piece"));
    // The whole 30 count, including the part that passed before the drag began.
    EXPECT_NEAR(child.node("Piece").localPosition().y, 30, 0.01) << "it stays under the finger";
}

TEST(Pointer, ADragEntersItsTargetAndDropsBeforeItEnds) {
    auto child = onCanvas(R"({name: Piece, at: [-300, 0], size: [100, 100], Image: {}, DragProbe: {}},
        {name: Slot, at: [300, 0], size: [100, 100], Image: {}, TouchProbe: {}})");
    // Piece travels along under the finger, but Slot comes later in the list and lies above it, so
    // Slot is found as the target.
    child.drag("Piece", "Slot");
    EXPECT_THAT(takeEvents(), ElementsAre("begin Piece", "enter Slot", "drop Piece on Slot", "end Piece", "exit Slot"));
}

TEST(Pointer, AGestureOutlivesNodesThatVanishOrFail) {
    for (const char* event : {"enter", "down", "begin", "up", "end"}) {
        auto child = onCanvas(concat("{name: Piece, size: [100, 100], Image: {}, TouchProbe: {dieOn: ", event,
                                     "}, DragProbe: {dieOn: ", event, "}}"));
        child.swipe("Piece", {30, 0});
        // The fatal event must be the last in the list: a destroyed node is told nothing more of
        // the gesture, and neither of its two probes is.
        EXPECT_EQ(takeEvents().back(), concat(event, " Piece"));
    }

    auto child = onCanvas("{name: Card, size: [100, 100], Image: {}, TouchProbe: {failOn: down}, TapProbe: {}}");
    child.expectError("the probe failed");
    // The exception from down is logged and the finger stays usable, so the same touch still ends
    // in a tap.
    child.tap("Card");
    EXPECT_THAT(takeEvents(), testing::Contains("tap Card"));
    child.press("Card");
    // Hidden while pressed, the card gets no up, no tap and no exit when the finger lifts.
    child.node("Card").hide();
    child.release();
    EXPECT_THAT(takeEvents(), ElementsAre("enter Card", "down Card"));
}

TEST(Pointer, CollidersAreHitByShapeAndSpriteOrderWhateverCoversThem) {
    auto child = Playtest::fixture(R"(
- {name: Camera, Camera: {}}
- {name: Ball, size: [2, 2], Sprite: {order: 1}, CircleCollider: {}, PressProbe: {}}
- {name: Box, size: [2, 2], Sprite: {}, BoxCollider: {}, PressProbe: {}}
- name: Arch
  at: [4, 0]
  PolygonCollider: {points: [[-1, -1], [0, 0], [1, -1], [0, 1]], offset: [0, 1]}
  PressProbe: {}
- name: Canvas
  Canvas: {}
  children: [{name: Glass, size: [100, 100], Image: {}, TapProbe: {}}]
)");
    // Ball and Box share one place, and Ball's order of 1 puts it in front. Glass covers both and
    // gets its tap, yet does not keep the press from the collider beneath.
    child.tap(kMiddle);
    EXPECT_THAT(takeEvents(), ElementsAre("press Ball", "tap Glass", "lift Ball"));
    // At 100 pixels to a unit this is (0.9, 0.9): 1.27 from the middle, so outside Ball's radius
    // of 1 but inside Box. The finger is lifted over Arch, and still Box, where it went down,
    // hears the lift.
    child.drag(kMiddle + Vec2{90, 90}, kMiddle + Vec2{400, 150});
    EXPECT_THAT(takeEvents(), ElementsAre("press Box", "lift Box"));
    // Arch's corners lie at (3, 0), (4, 1), (5, 0) and (4, 2) once its place and offset are added.
    // The point (4, 1.5) is inside; (4, 0.5) is in the notch below, which a convex outline would
    // have filled.
    EXPECT_EQ(input::colliderAt(kMiddle + Vec2{400, 150}).get(), &child.node("Arch"));
    EXPECT_FALSE(input::colliderAt(kMiddle + Vec2{400, 50}));
}

} // namespace
} // namespace lessons
