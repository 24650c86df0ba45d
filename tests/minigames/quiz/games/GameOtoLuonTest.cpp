/*
 * Drives a car by a held finger into drifting letters, which have to be collected in the order of
 * the word. The helpers find letters that still float, press on the car and dart at them one after
 * another. One test plays the sample to its end, and the other puts letters in the corners to
 * check how far the car can go.
 */
#include "minigames/quiz/games/car/GameOtoLuon.h"

#include "engine/animation/Skeleton.h"
#include "engine/physics/Body.h"
#include "minigames/quiz/QuizSupport.h"

namespace lessons {
namespace {

constexpr Vec3 kMiddleOfCar{0, 1.3F};
constexpr Vec3 kStart{-6.2F, -3.4F};

// A slot under "Word" carries the same name as its letter, so the name alone is not enough.
// Keeping the dynamic bodies leaves the letters that can still be bumped.
List<Ref<Node>> floating(std::string_view name) {
    List<Ref<Node>> bodies = scenes().findNodes(name);
    std::erase_if(bodies, [](const Ref<Node>& body) {
        return !body->get<Body>() || body->get<Body>()->type != Body::Type::Dynamic;
    });
    return bodies;
}

// The finger stays down afterwards, so that later moves steer the car until the caller releases
// it.
void takeTheWheel(Playtest& child) {
    child.press(worldToScreen(child.node("Car").position() + kMiddleOfCar));
}

/// Darts at the body from the start, so that nothing else is in the way.
void bump(Playtest& child, Ref<Node> body) {
    child.moveTo(worldToScreen(kStart + kMiddleOfCar), 0);
    child.moveTo(worldToScreen(body->position() - Vec3{1, 0}), 0);
    child.frames(2);
}

void collect(Playtest& child, std::string_view word) {
    takeTheWheel(child);
    for (const std::string& letter : characters(word)) {
        // A bump can miss a drifting letter, hence up to five tries. In MOON the first O may go on
        // until both are gone, and the second O then finds nothing to do. The popup ends the tries
        // once the word is complete.
        for (int tries = 0; tries < 5 && !floating(letter).empty() && !child.sees("ShowItemPopup"); ++tries) {
            bump(child, floating(letter).back());
        }
    }
    child.release();
}

TEST(CarWords, LettersAreCollectedInOrderAndTheGameEndsOnTwoStars) {
    Playtest child = Playtest::quiz(18);
    child.wait(0.1F);
    takeTheWheel(child);
    // U belongs to BUS but is not its next letter, and a Floater is no letter of it. Both should
    // be pushed away without being collected.
    for (const Ref<Node>& other : {floating("U")[0], floating("Floater")[0]}) {
        bump(child, other);
        EXPECT_NEAR(length(other->get<Body>()->velocity), 2.5, 0.3);
    }
    EXPECT_THAT(child.sounds(), testing::ElementsAre("instruction", "parade")) << "bumping the others is silent";
    child.release();

    // This reference is kept through all rounds. In the first it shows that the letter came to
    // rest on its slot at half size, and once the round is cleared away it must be empty, which
    // also skips those checks for the later words.
    const Ref<Node> first = floating("B")[0];
    for (const std::string word : {"bus", "moon", "kite"}) {
        EXPECT_EQ(child.node("Word").childCount(), std::ssize(word));
        collect(child, upperCase(word));
        child.until(concat("sound ", word), 1);
        EXPECT_EQ(child.textOf("ItemWord"), word);
        child.wait(0.5F);
        if (first) {
            EXPECT_LT(distance(first->position(), child.node("Word/B").position()), 0.01);
            EXPECT_EQ(first->localScale().x, 0.5);
        }
        awaitNextRound(child);
        EXPECT_FALSE(first);
        // After the last word there is no new round, so the car is not looked up then.
        EXPECT_TRUE(word == "kite" || child.node("Car").position() == kStart);
    }
    EXPECT_EQ(starsAtTheEnd(child, "Good job!"), 2);
    EXPECT_EQ(child.countOf("sound O"), 2);
    EXPECT_EQ(child.countOf("sound page"), 3);
}

TEST(CarWords, TheCarKeepsItsMarginsAndStillReachesEveryCorner) {
    Playtest child;
    child.expectError("round 1 is skipped: there is no letter \" \"");
    serveDocument(child, R"({"Ctype": 18, "Waves": [{"Questions": [{"TextQues": "a b"}, {"TextQues": "wxyz"}]}]})");
    child.launchQuiz(18);
    child.wait(0.1F);
    const Box area = child.find<GameOtoLuon>().playArea();
    // Letters are placed 0.75 inside the area, while the finger goes to the very corners of the
    // screen. The car must stop at its own margins there and still touch the letter.
    const Box inside{area.min + Vec2{0.75F, 0.75F}, area.max - Vec2{0.75F, 0.75F}};
    const Node& ribbon = child.node("Ribbon");
    EXPECT_LT(ribbon.toWorld({0, ribbon.rect().max.y, 0}).y, area.min.y)
        << "the car and the letters stay above what to do, and never hide it";
    struct Corner {
        const char* letter;
        Vec2 letterAt;
        Vec2 finger;
        Vec2 carAt;
    };
    // The rows follow the order of "wxyz", since a letter counts only in its turn. The car's
    // limits are 1 from the left, 1.5 from the right, 3.8 from the top and 0 from the bottom,
    // measured from its node and not from its middle.
    const Corner corners[] = {
        {"W", inside.max, {1333, 749}, area.max - Vec2{1.5F, 3.8F}},
        {"X", {inside.min.x, inside.max.y}, {1, 749}, {area.min.x + 1, area.max.y - 3.8F}},
        {"Y", {inside.max.x, inside.min.y}, {1333, 1}, {area.max.x - 1.5F, area.min.y}},
        {"Z", inside.min, {1, 1}, area.min + Vec2{1, 0}},
    };
    for (const Corner& corner : corners) {
        floating(corner.letter)[0]->setPosition(corner.letterAt);
    }
    takeTheWheel(child);
    EXPECT_EQ(child.get<Skeleton>("Car").animation(), "pim_fly_di_chuot_2");
    for (const Corner& corner : corners) {
        child.moveTo(corner.finger, 0);
        child.frames(2);
        EXPECT_LT(distance(child.node("Car").position(), corner.carAt), 0.01) << corner.letter;
        EXPECT_TRUE(child.heard(corner.letter));
    }
    child.release();
    EXPECT_EQ(child.get<Skeleton>("Car").animation(), "pim_fly_2");
}

} // namespace
} // namespace lessons
