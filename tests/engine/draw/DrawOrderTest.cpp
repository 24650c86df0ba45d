/*
 * Checks the list that graphicsInDrawOrder() makes of a scene: its order, what a graphic takes
 * over from the groups and masks above it, and where a camera puts it. Nodes are built on the
 * overlay canvas or straight in the world, and the placed graphics are then compared by name or by
 * the points they cover.
 */
#include "engine/draw/DrawOrder.h"

#include "engine/draw/DrawnWorld.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

class DrawOrder : public DrawnWorld {
protected:
    static std::vector<std::string> names() {
        std::vector<std::string> names;
        for (const PlacedGraphic& placed : graphicsInDrawOrder()) {
            names.push_back(placed.node->name());
        }
        return names;
    }
};

TEST_F(DrawOrder, OverlaysCoverTheWorldAndOrderComesBeforeSceneOrder) {
    Node& popup = place(canvas, "popup");
    popup.add<Image>();
    // The popup is placed before the card, so in scene order alone it would be listed first.
    popup.add<Canvas>().order = 1;
    Node& card = place(canvas, "card");
    card.add<Image>();
    place(card, "word").add<Image>();
    place(card, "disabled").add<Image>().setEnabled(false);
    place(card, "hidden").add<Image>().node().hide();
    Node::create("fish").add<Sprite>().order = 9;
    Node::create("pond").add<Sprite>();
    runFrames(1);

    EXPECT_THAT(names(), testing::ElementsAre("pond", "fish", "card", "word", "popup"));
    // A canvas inside another keeps its own size and is not fitted to the stage.
    EXPECT_THAT(popup.size(), IsNear(100, 100));
}

TEST_F(DrawOrder, GroupsAndMasksReachEverythingBelowThem) {
    Node& window = place(canvas, "window");
    window.add<Mask>();
    window.add<CanvasGroup>().alpha = 0.5F;
    Node& wide = place(window, "wide", {}, {400, 100});
    auto& group = wide.add<CanvasGroup>();
    group.alpha = 0.5F;
    group.catchesPointer = false;
    wide.add<Image>();

    // The window has no image, so the first graphic is the wide one, with 0.5 * 0.5 = 0.25.
    const PlacedGraphic placed = graphicsInDrawOrder().at(0);
    EXPECT_EQ(placed.alpha, 0.25F);
    EXPECT_FALSE(placed.groupsCatchPointer);
    EXPECT_TRUE(placed.covers(kScreenSize / 2 + Vec2{40, 0}));
    // 60 is within the 200 that the image reaches to the side, but past the mask's 50.
    EXPECT_FALSE(placed.covers(kScreenSize / 2 + Vec2{60, 0}));

    wide.setLocalRotation({0, 180, 0});
    EXPECT_TRUE(graphicsInDrawOrder().at(0).covers(kScreenSize / 2));
    wide.setLocalScale(0);
    EXPECT_FALSE(graphicsInDrawOrder().at(0).covers(kScreenSize / 2));
}

TEST_F(DrawOrder, ACanvasOnACameraFollowsItAndStillCoversTheStage) {
    // Before there is a camera, a world unit is 100 pixels: 667 + 100 and 375 - 100.
    EXPECT_THAT(worldToScreen(Vec3{1, -1}), IsNear(767, 275));

    auto& camera = Node::create("Camera").add<Camera>();
    camera.halfHeight = 5;
    camera.node().setPosition({3, 2, -10});
    auto& board = Node::create("Board").add<Canvas>();
    board.camera = camera;
    Node& corner = place(board.node(), "corner");
    corner.setAnchors({{1, 1}, {1, 1}});
    corner.add<Image>();
    runFrames(1);

    EXPECT_THAT(graphicsInDrawOrder().at(0).toScreen.origin, IsNear(1334, 750));
    // The top of the stage is halfHeight above the camera: 2 + 5 = 7.
    EXPECT_THAT(screenToWorld(corner, {667, 750}), IsNear(3, 7));
    EXPECT_THAT(screenToWorld(canvas, {10, 20}), IsNear(10, 20));
}

} // namespace
} // namespace engine
