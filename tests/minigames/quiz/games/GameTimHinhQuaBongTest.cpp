/*
 * Plays the silhouette quiz the way a child would. A helper waits until Help can be tapped and
 * then takes the latest sound as the word being asked; the matching silhouette is found by its
 * picture name and tapped. That order matters, because before Help can be tapped the last sound
 * may belong to something else. The tests use this loop for wrong taps, the change of round, the
 * stars and rounds that are skipped.
 */
#include "minigames/quiz/QuizSupport.h"

namespace lessons {
namespace {

constexpr Color kBlack{0, 0, 0};

Image& silhouetteOf(std::string_view word) {
    for (const Ref<Node>& shape : scenes().findNodes("Silhouette")) {
        if (shape->get<Image>()->picture.name() == word) {
            return *shape->get<Image>();
        }
    }
    throw std::runtime_error(concat("there is no silhouette of ", word));
}

std::string wordAsked(Playtest& child) {
    child.until([&] { return child.canTap("Help"); });
    return child.sounds().back();
}

std::vector<std::string> findAll(Playtest& child, int count) {
    std::vector<std::string> found;
    while (std::ssize(found) < count) {
        found.push_back(wordAsked(child));
        child.tap(silhouetteOf(found.back()));
    }
    return found;
}

TEST(Silhouettes, EachRightPictureIsAskedOnceAndAWrongTapOnlyShakes) {
    Playtest child = Playtest::quiz(8);
    child.frames(2);
    EXPECT_FALSE(child.canTap("Help"));
    const std::string first = wordAsked(child);
    Image& elephant = silhouetteOf("elephant");
    // The picture's local point (-115, 115) has to land at (210, 620) on the screen, which checks
    // its place and its scale together.
    const Vec2 corner = worldToScreen(elephant.node().toWorld({-115, 115}));
    EXPECT_LT(distance(corner, Vec2{210, 750 - 130}), 0.1);

    // The second wrong tap goes to a right answer whose turn has not come. It must be refused like
    // the snail and stay black, or it could not be found later.
    const std::string askedLater = first == "duck" ? "giraffe" : "duck";
    for (const std::string& wrong : {std::string("snail"), askedLater}) {
        child.tap(silhouetteOf(wrong));
        EXPECT_EQ(child.sounds().back(), "no");
        EXPECT_NEAR(child.until([&] { return child.canTap("Help"); }), 1, 0.04);
        EXPECT_EQ(silhouetteOf(wrong).color, kBlack);
    }
    child.tap("Help");
    EXPECT_EQ(child.sounds().back(), first);

    std::vector<std::string> found = findAll(child, 1);
    // The word is not needed here. The wait gives the found picture time to take on its colours
    // before they are checked.
    wordAsked(child);
    EXPECT_EQ(silhouetteOf(first).color, Color());
    EXPECT_FALSE(child.canTap(silhouetteOf(first)));
    std::ranges::copy(findAll(child, 2), std::back_inserter(found));
    EXPECT_THAT(found, testing::UnorderedElementsAre("elephant", "giraffe", "duck"));

    awaitNextRound(child);
    EXPECT_EQ(scenes().findNodes("Silhouette").count(), 5);
    EXPECT_THAT(findAll(child, 2), testing::UnorderedElementsAre("bicycle", "rocket"));
    EXPECT_EQ(starsAtTheEnd(child), 3);
    EXPECT_EQ(child.countOf("sound page"), 1);
}

TEST(Silhouettes, RoundsWithNothingToAskAreSkipped) {
    Playtest child;
    child.expectError("round 1 is skipped: it has no right answer");
    child.expectError("round 2 is skipped: a right answer lacks its picture or its voice");
    // Both rounds go in front of the existing ones: the first has no answer marked right, the
    // second has a right one without picture or voice. Play must therefore begin with the old
    // first round.
    editDocument(child, R"("Questions":[)", R"("Questions":[{"Answers":[{}]},{"Answers":[{"Value":true}]},)");
    child.launchQuiz(8);
    child.frames(2);
    EXPECT_THAT(wordAsked(child), testing::AnyOf("elephant", "giraffe", "duck"));
}

} // namespace
} // namespace lessons
