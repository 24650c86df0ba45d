#include "grade/embeddedViews.h"
#include "grade/g4_13/G4_13.h"
#include "support/Playtest.h"

#include <set>

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kLesson = "gamesst2_G413";
constexpr float kFrame = 0.04F;
constexpr int kPeople = 9;
constexpr int kLives = 5;

const List<std::string> kCountries{"England", "Spain", "Russia",    "Canada", "The United States",
                                   "China",   "Korea", "Singapore", "Vietnam"};
const List<std::string> kNationalities{"British/English", "Spanish", "Russian",     "Canadian",  "American",
                                       "Chinese",         "Korean",  "Singaporean", "Vietnamese"};
const List<bool> kHe{false, true, true, true, true, false, false, true, false};

std::string pronoun(int person) {
    return kHe[person] ? "He" : "She";
}

/// The person whose picture is shown.
int personShown(const Playtest& child) {
    int shown = -1;
    for (int person = 0; person < kPeople; ++person) {
        if (child.sees(concat("Person", person))) {
            EXPECT_EQ(shown, -1) << "two people at once";
            shown = person;
        }
    }
    return shown;
}

/// The cards of a step that the child can tap: their names, by their words.
std::map<std::string, std::string> offered(const Playtest& child, std::string_view kind) {
    std::map<std::string, std::string> cards;
    for (int card = 0; card < kPeople; ++card) {
        const std::string name = concat(kind, card);
        if (child.canTap(name)) {
            cards[child.textOf(name)] = name;
        }
    }
    return cards;
}

int livesLeft(const Playtest& child) {
    int lives = 0;
    for (int heart = 0; heart < kLives; ++heart) {
        lives += child.sees(concat("Heart", heart)) ? 1 : 0;
    }
    return lives;
}

/// Waits for the next person: the country cards come out.
void awaitQuestion(Playtest& child) {
    child.until([&] { return child.sees("Countries") && offered(child, "Country").size() == 3; });
}

/// Waits until a step offers its three cards, and checks that the right one is among them.
std::map<std::string, std::string> awaitCards(Playtest& child, std::string_view kind, const std::string& right) {
    child.until([&] { return offered(child, kind).size() == 3; });
    const auto cards = offered(child, kind);
    EXPECT_TRUE(cards.contains(right)) << right;
    return cards;
}

std::string wrongOf(const std::map<std::string, std::string>& cards, const std::string& right) {
    for (const auto& [word, name] : cards) {
        if (word != right) {
            return name;
        }
    }
    return {};
}

/// Taps the right card, or the hint, and checks its flight into the blank and the sentence that follows.
void answer(Playtest& child, const std::map<std::string, std::string>& cards, const std::string& right,
            const std::string& blank, const std::string& sentence, bool byHint) {
    const int lives = livesLeft(child);
    child.tap(byHint ? "hint" : cards.at(right));
    const float tapped = child.now();
    EXPECT_EQ(child.get<Animator>("Mark").state(), "yes");
    EXPECT_FALSE(child.canTap("hint"));
    // Taps while the card is on its way count for nothing.
    child.tap(wrongOf(cards, right));
    EXPECT_EQ(livesLeft(child), lives);
    EXPECT_EQ(child.get<Animator>("Mark").state(), "yes");
    child.until("sound " + sentence);
    EXPECT_NEAR(child.now() - tapped, 0.5, kFrame);
    EXPECT_EQ(child.textOf(blank), right) << "the right word fills the blank";
}

/// Plays one person's two steps; `misses` wrong country cards first, and the hints where asked.
int playPerson(Playtest& child, int misses = 0, bool countryHint = false, bool nationalityHint = false) {
    const int person = personShown(child);
    EXPECT_EQ(child.textOf("Bubble"), "Where is " + lowerCase(pronoun(person)) + " from?");
    EXPECT_EQ(child.textOf("Board/txt1"), pronoun(person) + " is from");
    EXPECT_EQ(child.textOf("Board/txt2"), pronoun(person) + " is");
    EXPECT_EQ(child.textOf("i1/Text"), "");
    auto cards = awaitCards(child, "Country", kCountries[person]);
    for (int miss = 0; miss < misses; ++miss) {
        const int lives = livesLeft(child);
        child.tap(wrongOf(cards, kCountries[person]));
        EXPECT_EQ(child.get<Animator>("Mark").state(), "No");
        EXPECT_EQ(livesLeft(child), lives - 1);
    }
    if (countryHint) {
        child.until([&] { return child.canTap("hint"); });
    }
    answer(child, cards, kCountries[person], "i1/Text", pronoun(person) + " is from " + kCountries[person] + ".",
           countryHint);
    const float landed = child.now();
    cards = awaitCards(child, "Nationality", kNationalities[person]);
    EXPECT_NEAR(child.now() - landed, 2.5, 0.1) << "the nationalities come after the sentence";
    EXPECT_FALSE(child.sees("Countries"));
    if (nationalityHint) {
        child.until([&] { return child.canTap("hint"); }, 1);
    }
    const std::string spoken = person == 0 ? "British, or English" : kNationalities[person];
    answer(child, cards, kNationalities[person], "i2/Text", pronoun(person) + " is " + spoken + ".", nationalityHint);
    return person;
}

/// The nine countries come in table order, each with its sentence, 1.7 s apart.
void watchEnding(Playtest& child, bool won) {
    float said = 0;
    for (int person = 0; person < kPeople; ++person) {
        const std::string item = concat("Item", person);
        child.until("sound " + pronoun(person) + " is from " + kCountries[person] + ".");
        if (person > 0) {
            EXPECT_NEAR(child.now() - said, 0.7 + 1, kFrame) << "person " << person;
        }
        said = child.now();
        EXPECT_TRUE(child.sees(item));
        EXPECT_EQ(child.sees(item + "/fail"), !won);
        if (person + 1 < kPeople) {
            EXPECT_FALSE(child.sees(concat("Item", person + 1)) &&
                         child.node(concat("Item", person + 1)).localScale().x > 0);
        }
    }
}

TEST(Countries, NinePeopleRightlyPlacedWinAndTellTheHostOnce) {
    Playtest child(kLesson);
    EXPECT_LT(child.node("start").localScale().x, 1) << "the start button grows in";
    child.tap("start");
    child.until("scene g4_13_s2");
    const float start = child.now();
    awaitQuestion(child);
    EXPECT_NEAR(child.now() - start, 2.5, kFrame);
    EXPECT_NEAR(child.node("Board").localPosition().y, -156.3, 0.01);
    std::set<int> people;
    float landed = 0;
    for (int question = 0; question < kPeople; ++question) {
        if (question > 0) {
            awaitQuestion(child);
            EXPECT_NEAR(child.now() - landed, 2.5 + 1, kFrame) << "the next person after the sentence";
        }
        const int person = playPerson(child);
        landed = child.now();
        EXPECT_NE(person, question) << "no question asks the person of its own number";
        people.insert(person);
    }
    EXPECT_EQ(people.size(), kPeople);
    const float last = child.now();
    child.until([&] { return child.get<Animator>("Mark").state() == "none"; });
    EXPECT_NEAR(child.now() - last, 2.5 - 0.5, kFrame) << "a right mark stays 2.5 s from the tap";
    child.until("scene g4_13_s3");
    EXPECT_NEAR(child.now() - last, 2.5, kFrame);
    child.frames(2);
    EXPECT_TRUE(child.heard("win"));
    watchEnding(child, true);
    child.until([&] { return child.node("replay").localScale().x > 0; });
    const float replay = child.now();
    child.until("host IDFinish");
    EXPECT_NEAR(child.now() - replay, 1.5, kFrame);
    child.wait(20);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
    EXPECT_EQ(child.node("tryagain").localScale().x, 0);
    EXPECT_FALSE(child.seesText("GAME OVER"));
}

TEST(Countries, AHintAStepAWrongCardALifeAndTheFifthLifeLosesTheGame) {
    Playtest child(kLesson);
    child.tap("start");
    awaitQuestion(child);

    // Two wrong cards, then the right one; a tap on a card left behind after the flight still costs a life.
    int person = personShown(child);
    auto cards = awaitCards(child, "Country", kCountries[person]);
    child.tap(wrongOf(cards, kCountries[person]));
    EXPECT_EQ(livesLeft(child), 4);
    const float missed = child.now();
    child.until([&] { return child.get<Animator>("Mark").state() == "none"; });
    EXPECT_NEAR(child.now() - missed, 1.25, kFrame);
    answer(child, cards, kCountries[person], "i1/Text", pronoun(person) + " is from " + kCountries[person] + ".",
           false);
    // A hint that comes late, as the relay passes it on, answers nothing twice.
    child.find<g4_13::Sence2_g4_13>().onClickHint();
    child.wait(0.6);
    EXPECT_EQ(child.countOf(pronoun(person) + " is from " + kCountries[person] + "."), 1);
    child.tap(wrongOf(cards, kCountries[person]));
    EXPECT_EQ(livesLeft(child), 3);
    cards = awaitCards(child, "Nationality", kNationalities[person]);
    child.tap(cards.at(kNationalities[person]));
    awaitQuestion(child);
    for (int card = 0; card < kPeople; ++card) {
        EXPECT_TRUE(child.node(concat("Country", card)).isShown()) << "every card can be offered again";
    }

    // A right card before the question is read: the hint does not come back for this step.
    person = personShown(child);
    cards = awaitCards(child, "Country", kCountries[person]);
    child.tap(cards.at(kCountries[person]));
    child.until("sound Where is");
    child.wait(0.3);
    EXPECT_FALSE(child.canTap("hint"));
    child.until([&] { return offered(child, "Nationality").size() == 3; });
    child.until([&] { return child.canTap("hint"); }, 1);
    child.tap("hint");
    awaitQuestion(child);

    // The hint once in each step.
    playPerson(child, 0, true, true);
    EXPECT_EQ(livesLeft(child), 3);

    awaitQuestion(child);
    person = personShown(child);
    cards = awaitCards(child, "Country", kCountries[person]);
    for (int lives = 3; lives > 0; --lives) {
        child.tap(wrongOf(cards, kCountries[person]));
    }
    EXPECT_EQ(livesLeft(child), 0);
    const float lost = child.now();
    child.tap(wrongOf(cards, kCountries[person]));
    EXPECT_EQ(child.get<Animator>("Mark").state(), "No") << "a wrong card still gets its mark";
    child.until("scene g4_13_s3");
    EXPECT_NEAR(child.now() - lost, 2.5, kFrame);
    child.frames(2);
    EXPECT_TRUE(child.heard("gameover"));
    EXPECT_EQ(child.textOf("GameOver"), "GAME OVER");
    watchEnding(child, false);
    child.until([&] { return child.node("tryagain").localScale().x >= 1; }, 3);
    EXPECT_GE(child.node("GameOver").localScale().x, 0.5) << "half a second behind";
    EXPECT_EQ(child.node("replay").localScale().x, 0);
    child.wait(20);
    EXPECT_THAT(child.hostCalls(), IsEmpty());

    child.tap("tryagain");
    child.until("scene g4_13_s2");
    child.frames(2);
    EXPECT_EQ(livesLeft(child), kLives);
    awaitQuestion(child);
    playPerson(child);
}

TEST(Countries, EmbeddedViewsStartAfreshOnEachReplay) {
    Playtest child("gamesst2_G413Views");
    playEmbeddedTwice(
        child,
        [&](int /*round*/) {
            awaitQuestion(child);
            const int person = personShown(child);
            const auto cards = awaitCards(child, "Country", kCountries[person]);
            EXPECT_EQ(livesLeft(child), kLives);
            for (int life = 0; life < kLives; ++life) {
                child.tap(wrongOf(cards, kCountries[person]));
            }
            child.until([&] { return child.node("EndingView").isShown(); });
            child.until([&] { return child.node("tryagain").localScale().x >= 1; }, 30);
        },
        "tryagain");
    EXPECT_THAT(child.hostCalls(), IsEmpty());
}

} // namespace
} // namespace lessons
