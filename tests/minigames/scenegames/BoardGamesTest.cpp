/*
 * Plays two board games, one where pieces are dragged to their plates and one where cards are
 * turned over in pairs. Matching ids lead the tests to the right targets: a piece and its plate
 * share one, as do the two cards of a pair. Each success opens a pop-up whose length depends on
 * whether the item has a sound clip, so both cases are timed. A last test checks how the layout
 * answers to the shape of the screen.
 */
#include "effects/drag/ItemDragComon.h"
#include "engine/ui/layout/Layout.h"
#include "minigames/scenegames/SceneGamePlay.h"
#include "minigames/scenegames/dragplace/KT1Controller.h"
#include "minigames/scenegames/flipcards/GameLatBai.h"

namespace lessons {
namespace {

using com::zqk::GameKT1::KT1Controller;
using com::zqk::GameLatBai::GameLatBai;

Node& plateOf(const KT1Controller& game, int id) {
    for (const Ref<Node>& slot : game.PosPlace) {
        // Child 1 of a slot is the plate that accepts the drop; child 0 holds the picture that the
        // pop-up shows later.
        if (slot->child(1).get<ItemDropComon>()->id == id) {
            return slot->child(1);
        }
    }
    throw playtest::Failure("no plate has that id");
}

TEST(DragToPlace, StrayPiecesFlyBackAndRightOnesStay) {
    Playtest child("gamespremn_DinnerTime");
    auto& game = child.find<KT1Controller>();
    Node& carrot = child.node("carrot");
    const Vec3 home = carrot.localPosition();
    // This point is away from the plates, so the piece goes home without a sound. It cannot be
    // grabbed while it flies.
    child.drag(carrot, {60, 60});
    EXPECT_FALSE(child.canTap(carrot));
    EXPECT_FALSE(child.heard("no"));
    // The carrot belongs on plate 0, so plate 1 refuses it aloud and sends it back as well.
    child.drag(carrot, plateOf(game, 1));
    EXPECT_TRUE(child.heard("no"));
    child.wait(0.5F);
    EXPECT_LT(distance(carrot.localPosition(), home), 0.01F);

    for (const Ref<Node>& piece : child.node("Pieces").children()) {
        Node& plate = plateOf(game, piece->get<ItemDragComon>()->id);
        child.drag(piece, plate);
        EXPECT_NEAR(child.until("sound The"), 0.45, kSlack);
        EXPECT_EQ(child.get<Image>("Large").picture, plate.parent()->child(0).get<Image>()->picture);
        // The pop-up has to be gone before the next piece is dragged, and before this one is
        // checked for lying on its plate.
        child.until([&] { return !child.sees("PopUp"); });
        EXPECT_LT(distance(piece->position(), plate.position()), 0.01F);
        EXPECT_FALSE(child.canTap(piece));
    }
    expectFinishedQuietly(child, game);
}

TEST(DragToPlace, AnItemWithoutAClipShrinksAwayAtOnce) {
    Playtest child("gamespremn_DinnerTime");
    auto& game = child.find<KT1Controller>();
    for (common::Item& item : game.DataGame.item) {
        // With no clip to wait for, the pop-up has to close by itself after 0.8 seconds.
        item.audioclip = {};
    }
    child.drag("carrot", plateOf(game, 0));
    EXPECT_NEAR(child.until([&] { return !child.sees("PopUp"); }), 0.8, kSlack);
}

List<Ref<Node>> pairOf(const GameLatBai& game, int id) {
    List<Ref<Node>> cards;
    for (int index = 0; index < game.Item.count(); ++index) {
        // Item and arrItem run in parallel: the card at an index carries the id found at the same
        // index.
        if (game.arrItem[index].id == id) {
            cards.push_back(game.Item[index]);
        }
    }
    return cards;
}

TEST(FlipCards, AThirdCardWaitsItsTurnAndSixPairsClearTheBoard) {
    Playtest child("gamespremn_SpacePairs");
    auto& game = child.find<GameLatBai>();
    // So that the mismatch turns back while the opening spin would still be under way.
    child.wait(0.75F);
    // Cards 0 and 1 do not match, and the third is tapped while they are being compared. Two
    // clicks instead of three show that it was not turned.
    for (const int id : {0, 1, 2}) {
        child.tap(pairOf(game, id)[0]);
    }
    child.until("sound no");
    EXPECT_EQ(child.countOf("sound click"), 2);
    EXPECT_NEAR(child.until([&] { return !game.isPlaying; }), 1.05, kSlack);
    child.wait(1);
    for (const Ref<Node>& card : game.Item) {
        EXPECT_EQ(card->get<Image>()->picture.name(), "back");
        EXPECT_NEAR(card->localRotation().y, 0, 0.01);
    }

    for (int id = 0; id < 6; ++id) {
        const auto cards = pairOf(game, id);
        child.tap(cards[0]);
        // A second tap on the same card must not make it a pair with itself.
        child.tap(cards[0]);
        child.tap(cards[1]);
        child.until("sound " + game.spriteFull[id].audioclip.name());
        EXPECT_TRUE(child.sees("PopUp"));
        child.until([&] { return !game.isPlaying; });
        // The cards stay in the list and just turn transparent; a sum of 0 means that both alphas
        // are 0.
        EXPECT_EQ(cards[0]->get<Image>()->color.a + cards[1]->get<Image>()->color.a, 0);
    }
    expectFinishedQuietly(child, game);
    EXPECT_EQ(child.countOf("sound yes"), 6);
}

TEST(FlipCards, APairWithoutAClipFreesTheBoardAtOnce) {
    Playtest child("gamespremn_SpacePairs");
    auto& game = child.find<GameLatBai>();
    game.spriteFull[0].audioclip = {};
    for (const Ref<Node>& card : pairOf(game, 0)) {
        child.tap(card);
    }
    child.until("sound yes");
    // The board is free as soon as the match is announced, although the pop-up stays for another
    // 1.45 seconds. With a clip, isPlaying would still have to be waited for.
    EXPECT_FALSE(game.isPlaying);
    EXPECT_NEAR(child.until([&] { return !child.sees("PopUp"); }), 1.45, kSlack);
}

TEST(SceneGames, OnlyANarrowScreenChangesTheLayout) {
    Playtest child("gamespremn_SpacePairs");
    const auto& grid = child.get<GridLayout>("Cards");
    Canvas& canvas = scenegames::sceneCanvas();
    child.find<GameLatBai>().changeSizeLaBai({1920, 1080});
    scenegames::fitToScreen(canvas, {1920, 1080});
    EXPECT_EQ(grid.cellSize, Vec2(191, 271));
    EXPECT_EQ(canvas.height, 600);

    child.find<GameLatBai>().changeSizeLaBai({1280, 800});
    scenegames::fitToScreen(canvas, {1280, 800});
    EXPECT_EQ(grid.cellSize, Vec2(171, 243));
    // 1920 by 1080 has a ratio of about 1.78 and keeps the height of 600; 1280 by 800 has 1.6 and
    // counts as narrow. Its canvas grows to a height of about 667, because 667 times 1.6 gives
    // 1067, the width that 600 has at the wider ratio. Nothing is cut off at the sides that way.
    EXPECT_NEAR(canvas.height * 1.6, 1067, 0.5);
}

} // namespace
} // namespace lessons
