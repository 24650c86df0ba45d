/*
 * Plays both halves of a lesson: three turns of choosing the frame that fits a picture, then three
 * of choosing the colour that paints it. The tests read the spoken text to learn which thing is
 * asked for, look it up in `kThings` and tap the matching choice. One test plays without a miss
 * and checks the times and places; the other fails the first turn of either half and follows what
 * that costs. The colour turns repeat the order of the frame turns, so the first half decides what
 * the second expects.
 */
#include "lessons/starters1/Starters01_07/Starters01_07.h"

#include "core/relays/ItemClick.h"
#include "engine/animation/Animator.h"
#include "support/Playtest.h"
#include "support/Stage.h"

namespace lessons::starters0107 {
namespace {

using testing::ElementsAre;

constexpr const char* kId = "gamesst1_Starters0107";
constexpr float kFrames = 0.1F;

struct Thing {
    const char* word;
    const char* frame;
    const char* colour;
};
// With the random order switched off, the turns follow this order, and the second test uses the
// index as the turn number.
constexpr Thing kThings[] = {{"apple", "green", "red"}, {"fish", "purple", "blue"}, {"star", "orange", "yellow"}};

// Finds the thing by looking for its word within the sentence. While the bubble names none of them
// the result has empty strings, so a caller can poll it between two prompts.
const Thing& askedIn(const Playtest& child, std::string_view bubble) {
    const std::string text = child.textOf(bubble);
    for (const Thing& thing : kThings) {
        if (text.find(thing.word) != std::string::npos) {
            return thing;
        }
    }
    static constexpr Thing kNothing{"", "", ""};
    return kNothing;
}

// Siblings share one name, so the `id` of their `ItemClick` tells them apart. The name is compared
// first, which keeps children of other names, such as the pictures under `Colouring`, from being
// asked for an `ItemClick`.
Node& tappable(const Playtest& child, std::string_view parent, std::string_view name, std::string_view id) {
    for (const Ref<Node>& each : child.node(parent).children()) {
        if (each->name() == name && each->get<ItemClick>()->id == id) {
            return *each;
        }
    }
    throw std::runtime_error("nothing to tap");
}

Node& frame(const Playtest& child, std::string_view id) {
    return tappable(child, "Frames", "fame", id);
}

Node& choice(const Playtest& child, std::string_view id) {
    return tappable(child, "Colouring", "color", id);
}

TEST(Starters01_07, TheFrameSettlesOnThePictureAndThenTheColourPaintsIt) {
    Playtest child(kId);
    child.tap("start");
    std::vector<std::string> order;
    float lastTap = 0;
    for (int turn = 0; turn < 3; ++turn) {
        child.awaitTurn();
        if (turn > 0) {
            EXPECT_NEAR(child.now() - lastTap, 7.5 + 3, kFrames) << "the next frame turn, and its input";
        }
        const Thing& thing = askedIn(child, "Speech/Label");
        order.push_back(thing.word);
        Node& tapped = frame(child, thing.frame);
        // Looked up before the tap, because the copy moves from `Copies` to `Board` during the
        // turn and this path would then no longer find it.
        const Node& copy = child.node(concat("Copies/", thing.word));
        const Vec3 home = tapped.localPosition();
        child.tap(tapped);
        const float tapped_at = child.now();
        lastTap = tapped_at;
        EXPECT_TRUE(child.sees("Waiting"));
        child.wait(1);
        const Vec3 over = child.node(concat("Pictures/", thing.word)).localPosition();
        EXPECT_NEAR(tapped.localPosition().x, over.x, 2);
        EXPECT_NEAR(tapped.localPosition().y, over.y, 2) << "over its picture";
        child.until([&] { return child.sees(concat("Pictures/", thing.word)); });
        EXPECT_NEAR(child.now() - tapped_at, 3, kFrames);
        // About five seconds after the tap, the copy has reached its slot and the frame has gone
        // back to its place.
        child.wait(2.05F);
        EXPECT_EQ(copy.parent()->name(), "Board");
        // The slots run downwards by turn: 150, 0, -150.
        EXPECT_THAT(copy.localPosition(), IsAt(0, 150 - 150 * turn)) << "on the slot of the turn";
        EXPECT_THAT(tapped.localPosition(), IsAt(home.x, home.y));
    }
    child.until([&] { return child.sees("Colours"); });
    child.awaitTurn();
    for (int turn = 0; turn < 3; ++turn) {
        const Thing& thing = askedIn(child, "Prompt/Label");
        EXPECT_EQ(thing.word, order[turn]) << "the colours ask in the order of the frames";
        const float tapped = child.now();
        child.tap(choice(child, thing.colour));
        child.tap(choice(child, thing.colour)); // the input stays open, but the turn is decided
        // Read right after the taps, while the picture is still unpainted; the paint comes two
        // seconds later.
        const Color blank = child.get<Image>(concat("Finishes/", thing.word, "/Paint")).color;
        child.until([&] { return child.get<Image>(concat("Finishes/", thing.word, "/Paint")).color != blank; });
        EXPECT_NEAR(child.now() - tapped, 2, kFrames);
        EXPECT_EQ(child.get<Image>(concat("Colouring/", thing.word, "/Paint")).color,
                  child.get<Image>(concat("Finishes/", thing.word, "/Paint")).color);
        if (turn < 2) {
            child.until([&] {
                const std::string next = askedIn(child, "Prompt/Label").word;
                // An empty word also differs from the present one, so without the first check a
                // gap between two prompts would pass for the next turn.
                return !next.empty() && next != thing.word;
            });
            EXPECT_NEAR(child.now() - tapped, 4.25, kFrames);
            child.wait(3);
        }
    }
    child.until([&] { return child.sees("End"); });
    child.until("host IDFinish");
    EXPECT_THAT(child.hostCalls(), ElementsAre("st0107"));
    EXPECT_EQ(trimmed(child.textOf("End/replay/Label")), "Replay");
}

TEST(Starters01_07, TheSecondMissEndsATurnAndOnlyAFailedColourCostsTheReport) {
    Playtest child(kId);
    // Must be set before the start, so that apple comes first and the wrong choices below are
    // known to be wrong.
    child.find<Starters01_07>().ISNORANDOM = true;
    child.tap("start");
    // The first frame turn fails: its picture stays hidden and its slot empty.
    child.awaitTurn();
    const float missed = child.now();
    // Purple is the frame of the fish, and orange, tapped next, that of the star: two misses for
    // the apple, whose frame is green.
    child.tap(frame(child, "purple"));
    child.awaitTurn();
    EXPECT_NEAR(child.now() - missed, 5.5, kFrames);
    child.tap(frame(child, "orange"));
    // The `std::string` makes this compare text; two `const char*` would be compared by address.
    child.until([&] { return askedIn(child, "Speech/Label").word != std::string("apple"); });
    EXPECT_FALSE(child.sees("Pictures/apple"));
    EXPECT_TRUE(child.node("Copies/apple").parent()) << "the copy stays where it was";
    for (int turn = 1; turn < 3; ++turn) {
        child.awaitTurn();
        child.tap(frame(child, kThings[turn].frame));
    }
    child.until([&] { return child.sees("Colours"); });
    // The first colour turn fails too; further taps after the limit decide nothing.
    child.awaitTurn();
    child.tap(choice(child, "blue"));
    child.wait(0.1F);
    child.tap(choice(child, "yellow"));
    // The right colour, but it comes after blue and yellow have used up both tries, so it must not
    // paint the apple.
    child.tap(choice(child, "red"));
    child.wait(1);
    child.tap(choice(child, "red"));
    for (int turn = 1; turn < 3; ++turn) {
        child.until([&] { return askedIn(child, "Prompt/Label").word == std::string(kThings[turn].word); });
        child.wait(3);
        child.tap(choice(child, kThings[turn].colour));
    }
    child.until([&] { return child.sees("End"); });
    // Gives a late report time to arrive, so that the empty list of host calls below means
    // something.
    child.wait(3);
    EXPECT_EQ(trimmed(child.textOf("End/replay/Label")), "Play Again");
    EXPECT_TRUE(child.hostCalls().empty());
    EXPECT_EQ(child.get<Image>("Finishes/apple/Paint").color, Color{}) << "the failed colour left its picture blank";
}

} // namespace
} // namespace lessons::starters0107
