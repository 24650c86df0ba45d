/*
 * Plays the gap-sentence lesson as a child would and checks what is heard, shown and reported, and
 * when. One test follows a whole lesson from its start button to the call to the host; the other
 * two build small lessons from inline text to check the hearts and the three-button mode. The
 * right word comes from the shared EventCheck::CurrentName through nextWord, so the tests need not
 * know the order of the questions. Expected times count from a noted tap, from the end page or
 * from the wait just before, so the order of the waits is part of each check.
 */
#include "StepPlay.h"
#include "core/config.h"
#include "core/events/ZQKEvent.h"
#include "engine/ui/Graphic.h"
#include "templates/steps/GapSentenceLesson.h"

namespace lessons {
namespace {

using testing::ElementsAre;

constexpr const char* kWeather = "gamemv1_Movers0104";
constexpr int kQuestions = 4;
constexpr float kLands = 1.5F;        ///< From a right tap.
constexpr float kRightToNext = 7.75F; ///< 5 s after the landing, and then the next question's pause.
constexpr float kGivenUpLands = 3.5F; ///< From the second miss.
// Also from the second miss. A given-up word goes on 3.75 s after it lands at 3.5, while a right
// one stays 6.25 s, from 1.5 to 7.75.
constexpr float kGivenUpToNext = 7.25F;

// The label expected for each word. The lookups use at(), which throws for a word that is not a
// key here, so the map has to hold every word the lesson can ask.
const std::map<std::string, std::string> kMonths{
    {"snowy", "January"}, {"rainy", "April"}, {"sunny", "July"}, {"windy", "October"}};

// Any colour other than a default-built one counts as tinted. The path starts at End, so this
// reads the card in the review and not the picture used in play.
bool isTinted(Playtest& child, const std::string& word) {
    const Color color = child.get<Graphic>("End/Pictures/" + word + " picture/Card").color;
    return color != Color{};
}

TEST(Movers0104, ARightWordCompletesTheSentenceAndAGivenUpPictureIsTintedInTheReview) {
    Playtest child(kWeather, {.seed = 3});
    child.tap("start");
    child.wait(0.5F);
    EXPECT_EQ(child.node("Sentence").localScale().x, 0) << "no empty popup before the first question";
    // The half second already waited is added back, so the sum is the time from the start tap to
    // the first question, which should be 1 s.
    EXPECT_NEAR(child.awaitTurn() + 0.5F, 1, kStepSlack);

    const std::string lost = nextWord(child);
    EXPECT_EQ(child.textOf("Month/Label"), kMonths.at(lost));
    child.tapOtherThan(lost);
    EXPECT_NEAR(child.awaitTurn(), config::CHANGE / 2, kStepSlack);
    child.tapOtherThan(lost);
    // Noted right after the second miss. The wait that follows starts at the same moment, so its
    // returned seconds compare with kGivenUpLands directly; the later check for the next question
    // has to subtract this time instead.
    const float missed = child.now();
    EXPECT_NEAR(child.until("sound " + lost + " sentence"), kGivenUpLands, kStepSlack);
    EXPECT_TRUE(child.heard(lost)) << "the right word is said as it is given away";
    // The sparkles belong to a word the child found: they stay hidden here and are expected after
    // each right tap below.
    EXPECT_FALSE(child.node("Sparkles").isVisible());
    EXPECT_FALSE(child.sees("Buttons/" + lost));
    child.awaitTurn();
    EXPECT_NEAR(child.now() - missed, kGivenUpToNext, kStepSlack);

    // The given-up word goes in first because the review reads it too, in the order asked. The
    // loop therefore starts at 1.
    List<std::string> asked{lost};
    for (int i = 1; i < kQuestions; ++i) {
        const std::string word = nextWord(child);
        asked.push_back(word);
        EXPECT_TRUE(child.textOf("Before").ends_with("____."));
        child.tap(word);
        const float tapped = child.now();
        EXPECT_TRUE(child.heard(word)) << "the tapped word is said at once";
        EXPECT_NEAR(child.until("sound " + word + " sentence"), kLands, kStepSlack);
        EXPECT_TRUE(child.textOf("Before").ends_with(word + "."));
        EXPECT_TRUE(child.node("Sparkles").isVisible());
        EXPECT_FALSE(child.sees("Buttons/" + word));
        child.until([&] { return child.sees("Play/Extras/Stickers/" + word); });
        EXPECT_NEAR(child.now() - tapped, kLands + 2, kStepSlack) << "the sticker comes two seconds after the landing";
        // Another question opens after each of these but the last, where the end page comes
        // instead. Without the second condition the wait after the last question would have
        // nothing to end it.
        child.until([&] { return ZQKEvent::Gamelock || hasEnded(child); });
        if (i < kQuestions - 1) {
            EXPECT_NEAR(child.now() - tapped, kRightToNext, kStepSlack);
        }
    }

    untilEnd(child);
    const float ended = child.now();
    for (int k = 0; k < kQuestions; ++k) {
        child.until("sound " + asked[k] + " sentence");
        // One sentence every 6 s, the first a second after the end page: the third, k = 2, is due
        // at 13 s. The replay button follows at 6 * 4 + 3 = 27 s.
        EXPECT_NEAR(child.now() - ended, 6 * k + 1, kStepSlack);
        EXPECT_EQ(child.textOf("End/Extras/Month/Label"), kMonths.at(asked[k]));
        EXPECT_TRUE(child.textOf("Before").ends_with(asked[k] + "."));
    }
    untilSeen(child, "replay");
    EXPECT_NEAR(child.now() - ended, 6 * kQuestions + 3, kStepSlack);
    EXPECT_NEAR(child.until("host"), config::Delay, kStepSlack);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game")) << "one ending, whatever was given away";
    EXPECT_TRUE(isTinted(child, lost));
    // Index 0 is the given-up word, just checked as tinted, so the found ones start at 1.
    for (int k = 1; k < kQuestions; ++k) {
        EXPECT_FALSE(isTinted(child, asked[k])) << asked[k];
    }
}

// Three questions and three hearts, with one button more, "eating", whose word belongs to no
// question. The first question takes four misses, one more than there are hearts, and must still
// be open for the right answer afterwards.
TEST(Movers0104, WithHeartsNothingIsGivenAwayAndEveryMissBreaksTheNextHeart) {
    auto child = Playtest::fixture(R"(
- use: theme/steps/gap-sentence
  controller: Movers01_04
  title: The weather
  settings: {content: [It is a ____., It is a ____., It is a ____.], contentTwo: [It is a cat., It is a dog., It is a fish.]}
  questions: [{before: It is a, word: cat}, {before: It is a, word: dog}, {before: It is a, word: fish}]
  companions: {ControlHeart: {hearts: [Hearts/*], gameOver: Over}}
  patch:
    Buttons:
      children: [{use: theme/ui/button, name: eating, text: eating, color: blue, width: 180, height: 74, at: [0, 90], onClick: {}}]
    Board:
      after:
        - {name: Hearts, children: [{name: h0, size: [40, 40]}, {name: h1, size: [40, 40]}, {name: h2, size: [40, 40]}]}
        - {name: Over, hidden: true}
)");
    child.tap("start");
    const std::string word = nextWord(child);
    // Counted before the tap, so that the wrong sound can be told from a spoken word: a word clip
    // as well would make it two more.
    const std::size_t heardBefore = child.sounds().size();
    child.tap("eating");
    EXPECT_EQ(child.sounds().size(), heardBefore + 1) << "only the wrong sound: the tapped word is in no list";
    EXPECT_NEAR(child.awaitTurn(), config::CHANGE / 2, kStepSlack);
    // Misses two to four. The third uses up the last heart, and the fourth finds none left but
    // still gets the same short retry.
    for (int miss = 1; miss < 4; ++miss) {
        child.tapOtherThan(word);
        EXPECT_NEAR(child.awaitTurn(), config::CHANGE / 2, kStepSlack) << "a retry, never a reveal";
    }
    for (const char* heart : {"h0", "h1", "h2"}) {
        EXPECT_EQ(child.node(heart).localScale().x, 0) << heart;
    }
    // The figure starts hidden and is looked for only after two more seconds, when it has had time
    // to come up.
    child.wait(2);
    EXPECT_TRUE(child.node("Over").isShown());
    child.tap(word);
    EXPECT_TRUE(child.heard("yes")) << "answering goes on";
    const std::string next = nextWord(child);
    child.tapOtherThan(next);
    EXPECT_NEAR(child.awaitTurn(), config::CHANGE / 2, kStepSlack) << "the next question gives nothing away either";
}

TEST(Movers0104, ThreeButtonModeShowsTheRightWordAndTheFirstTwoOthersOnTheFirstPlaces) {
    auto child = Playtest::fixture(R"(
- use: theme/steps/gap-sentence
  controller: Movers01_04
  title: The weather
  settings:
    isThreePos: true
    content: [It is a ____., It is a ____., It is a ____., It is a ____.]
    contentTwo: [It is a cat., It is a dog., It is a fish., It is a bird.]
  questions: [{before: It is a, word: cat}, {before: It is a, word: dog}, {before: It is a, word: fish}, {before: It is a, word: bird}]
)");
    const auto& lesson = child.find<GapSentenceLesson>();
    // Noted before the start tap, because dealing moves the buttons. The starting places of the
    // first three are the ones that must be used for every question.
    List<Vec3> places;
    for (int i = 0; i < 3; ++i) {
        places.push_back(lesson.btnWords[i]->localPosition());
    }
    child.tap("start");
    // Two rounds, so that the second deal starts from buttons which the first has already moved or
    // put away.
    for (int question = 0; question < 2; ++question) {
        const std::string word = nextWord(child);
        // The first two wrong words in the order of btnWords. With buttons cat, dog, fish, bird
        // and the word fish, these are cat and dog, and bird must be put away.
        List<std::string> others;
        for (const Ref<Node>& button : lesson.btnWords) {
            if (button->name() != word && others.count() < 2) {
                others.push_back(button->name());
            }
        }
        for (const Ref<Node>& button : lesson.btnWords) {
            const bool isOffered = button->name() == word || others.contains(button->name());
            // Equality checks both directions: an offered button has to stand on one of the three
            // places, and a button not offered must stand on none of them. The next check adds
            // where such a button goes.
            EXPECT_EQ(isOffered, places.contains(button->localPosition())) << button->name();
            EXPECT_EQ(!isOffered, button->localPosition() == config::PosOut) << button->name();
        }
        child.tap(word);
    }
}

} // namespace
} // namespace lessons
