/*
 * Plays the rabbit game by watching which rabbit has its collider enabled and reading from its
 * animation whether it brings a bomb or a word. Rabbits of the unwanted kind are left to sink
 * again, and the wanted one is tapped twice to show that one hit counts. The tests follow words,
 * lives and sounds from there to the rest at the end.
 */
#include "minigames/rabbits/DapThoController.h"

#include "engine/animation/Skeleton.h"
#include "engine/input/Collider.h"
#include "support/Playtest.h"

namespace lessons {
namespace {

using namespace testing;
using engine::Ref;

class Rabbits : public Test {
protected:
    Ref<Node> rabbitThatIsUp() const {
        const auto colliders = scenes().findAll<CircleCollider>();
        const auto up = std::ranges::find_if(colliders, [](const auto& collider) { return collider->isEnabled(); });
        // When no collider is enabled the result is an empty reference, which callers test before
        // they use it.
        return up == colliders.end() ? Ref<Node>() : (*up)->node();
    }

    /// Lets the other kind go by, and taps twice. Returns the name of the rabbit's pop-up animation.
    std::string whackNext(bool withBomb) {
        std::string holds;
        child.until([&] {
            const Ref<Node> rabbit = rabbitThatIsUp();
            // Stored on each poll, so that after the wait it still names the animation of the
            // rabbit that ended it.
            holds = rabbit ? rabbit->get<Skeleton>()->animation() : "";
            return rabbit && (holds == "troi_len_bom_normal") == withBomb;
        });
        // The place is copied before the first tap, since that tap may send the rabbit down and
        // leave nothing to look up for the second.
        const Vec2 place = rabbitThatIsUp()->position().xy();
        child.tap(place);
        child.tap(place);
        return holds;
    }

    Playtest child{"gamespre_Rabbits"};
};

TEST_F(Rabbits, EveryWordIsFoundOnceAndThenTheRabbitsRest) {
    whackNext(true);
    EXPECT_EQ(child.textOf("Lives"), "2");

    List<std::string> found;
    for (int word = 0; word < 5; ++word) {
        // The animation "troi_len_carrot" becomes "carrot", which is also the name of the sound
        // and of the picture on the card.
        found.push_back(replaceAll(whackNext(false), "troi_len_", ""));
        child.until("sound " + found.back());
        EXPECT_NEAR(child.now() - child.timeOf("sound whack"), 1.75, 0.05);
        child.wait(0.5F);
        EXPECT_TRUE(child.sees("WordCard/Card"));
        EXPECT_EQ(child.get<Image>("WordCard/Card").picture.name(), found.back());
    }
    EXPECT_THAT(found, UnorderedElementsAre("carrot", "tomato", "potato", "broccoli", "onion"));
    // Ten taps on five rabbits give five whacks, so the second tap on a rabbit is ignored.
    EXPECT_EQ(child.countOf("sound whack"), 5);

    child.until("sound well done");
    for (int frame = 0; frame < 300; ++frame) {
        child.frames();
        ASSERT_FALSE(rabbitThatIsUp());
    }
    EXPECT_FALSE(child.sees("WordCard"));
    EXPECT_THAT(child.hostCalls(), IsEmpty());
}

TEST_F(Rabbits, ABombCostsOneLifeHoweverOftenItIsHitAndLivesStopAtNone) {
    // The last two entries are both 0: the fourth bomb still goes off but cannot take the lives
    // below zero.
    for (const char* lives : {"2", "1", "0", "0"}) {
        whackNext(true);
        EXPECT_EQ(child.textOf("Lives"), lives);
    }
    EXPECT_EQ(child.countOf("sound boom"), 4);
    EXPECT_FALSE(child.heard("whack"));
}

TEST_F(Rabbits, ARabbitThatIsLeftAloneCostsNothingAndTheLastSinksWhenDoneIsSet) {
    DapThoController& game = child.find<DapThoController>();
    const std::string word = game.ListNameAnimtion.front().name;
    child.wait(20);
    EXPECT_EQ(child.textOf("Lives"), "3");
    // The word at the front of the list is unchanged, so a rabbit that was ignored has not used up
    // its word.
    EXPECT_EQ(game.ListNameAnimtion.front().name, word);

    game.Done = true;
    child.wait(2);
    // Here the timeout is the success: for five seconds no rabbit may come up, and the wait then
    // gives up with a Failure.
    EXPECT_THROW(child.until([&] { return static_cast<bool>(rabbitThatIsUp()); }, 5), playtest::Failure);
}

} // namespace
} // namespace lessons
