#include "engine/audio/AudioChannel.h"
#include "engine/ui/Image.h"
#include "grade/embeddedViews.h"
#include "grade/g4_13/G4_13.h"
#include "grade/scaffold/SoundManager.h"
#include "playtest/Sight.h"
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
const List<std::string> kFlags{"england", "spain", "russia",    "canada", "united-states",
                               "china",   "korea", "singapore", "vietnam"};
constexpr std::string_view kGreeting = "Hi! I'm from ";
constexpr float kQuestionAfter = 0.5F + 1 + 0.2F; ///< From the person's coming: the cards, the wait, the bubble.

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

/// The person who has just come, by the country that they say they are from: what the child has to go by.
int personHeard(Playtest& child) {
    child.until(concat("sound ", kGreeting));
    const auto sounds = child.sounds();
    const auto said = std::ranges::find_if(sounds.rbegin(), sounds.rend(),
                                           [](const std::string& clip) { return clip.starts_with(kGreeting); });
    const std::string country = said->substr(kGreeting.size(), said->size() - kGreeting.size() - 1);
    for (int person = 0; person < kPeople; ++person) {
        if (lowerCase(kCountries[person]) == lowerCase(country)) {
            return person;
        }
    }
    ADD_FAILURE() << "no country in " << *said;
    return 0;
}

/// The flags on the stage that the child can see, by their pictures' names.
std::set<std::string> flagsInSight() {
    const playtest::Sight sight;
    std::set<std::string> flags;
    for (const Ref<Image>& image : scenes().findAll<Image>()) {
        const std::string& picture = image->picture.name();
        if (kFlags.contains(picture) && sight.sees(image->node())) {
            flags.insert(picture);
        }
    }
    return flags;
}

const AudioChannel& voice(const Playtest& child) {
    return child.get<AudioChannel>("Sounds/Voice");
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

/// Taps the right card, or the hint, and checks its flight into the blank and the sentence that follows. Returns when
/// the card landed.
float answer(Playtest& child, const std::map<std::string, std::string>& cards, const std::string& right,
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
    child.until([&] { return child.textOf(blank) == right; });
    const float landed = child.now();
    EXPECT_NEAR(landed - tapped, 0.5, kFrame) << "the right word fills the blank as its card lands";
    // Said as the card lands, or, while another voice still sounds, as soon as it ends.
    const bool voiceFree = voice(child).playingName() == sentence;
    child.until("sound " + sentence);
    if (voiceFree) {
        EXPECT_NEAR(child.now(), landed, kFrame);
    }
    return landed;
}

/// Plays one person's two steps, knowing the country by what the person says and answering once the question is
/// read; `misses` wrong country cards first, and the hints where asked.
int playPerson(Playtest& child, int misses = 0, bool countryHint = false, bool nationalityHint = false) {
    const int person = personHeard(child);
    EXPECT_EQ(personShown(child), person) << "the person shown is the one who speaks";
    EXPECT_FALSE(flagsInSight().contains(kFlags[person])) << "the flag would give the country away";
    child.until("sound Where is " + lowerCase(pronoun(person)) + " from?");
    child.until([&] { return !voice(child).isPlaying(); });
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
    const float landed = answer(child, cards, kCountries[person], "i1/Text",
                                pronoun(person) + " is from " + kCountries[person] + ".", countryHint);
    EXPECT_TRUE(flagsInSight().contains(kFlags[person])) << "the country found, its flag shows";
    cards = awaitCards(child, "Nationality", kNationalities[person]);
    EXPECT_NEAR(child.now() - landed, 2.5, 0.1) << "the nationalities come after the sentence";
    EXPECT_FALSE(child.sees("Countries"));
    if (nationalityHint) {
        child.until([&] { return child.canTap("hint"); }, 1);
    }
    const std::string spoken = person == 0 ? "British, or English" : kNationalities[person];
    answer(child, cards, kNationalities[person], "i2/Text", pronoun(person) + " is " + spoken + ".", nationalityHint);
    EXPECT_TRUE(flagsInSight().contains(kFlags[person]));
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

TEST(Countries, EachPersonSaysTheCountryBeforeTheQuestionAndShowsItsFlagOnlyOnceItIsFound) {
    Playtest child(kLesson);
    child.tap("start");
    int waitingQuestions = 0;
    for (int question = 0; question < kPeople; ++question) {
        awaitQuestion(child);
        const float came = child.now();
        const int person = personHeard(child);
        EXPECT_NEAR(child.now(), came, kFrame) << "the person speaks as they come";
        EXPECT_EQ(personShown(child), person);
        const std::string greeting = concat(kGreeting, person == 4 ? "the United States" : kCountries[person], ".");
        EXPECT_EQ(voice(child).playingName(), greeting);
        const float greetingSeconds = voice(child).clip.seconds();
        EXPECT_FALSE(flagsInSight().contains(kFlags[person])) << "question " << question;
        const std::string country = concat(pronoun(person), " is from ", kCountries[person], ".");
        const std::string asked = concat("Where is ", lowerCase(pronoun(person)), " from?");
        if (question % 3 == 0) {
            // The hint, while the person still speaks: the card flies at once, and its sentence waits for the
            // greeting to end. The question, answered before it was asked, is not asked after its answer.
            const int questions = child.countOf("sound " + asked);
            child.until([&] { return child.canTap("hint"); });
            child.tap("hint");
            child.until([&] { return child.textOf("i1/Text") == kCountries[person]; });
            EXPECT_EQ(voice(child).playingName(), greeting) << "nothing cuts the greeting";
            child.until("sound " + country);
            EXPECT_NEAR(child.now() - came, greetingSeconds, kFrame) << "as the greeting ends";
            child.until([&] { return offered(child, "Nationality").size() == 3; });
            EXPECT_EQ(child.countOf("sound " + asked), questions);
        } else if (question % 3 == 1 && greetingSeconds > kQuestionAfter + 3 * kFrame) {
            // The right card once the question is due but still waits for the greeting: it is not asked after its
            // answer either.
            const int questions = child.countOf("sound " + asked);
            ++waitingQuestions;
            // The bubble pops in anew, and once it is whole the question is due.
            child.until([&] { return child.node("Bubble").localScale().x < 1; });
            child.until([&] { return child.node("Bubble").localScale().x >= 1; });
            child.frames(1);
            EXPECT_EQ(voice(child).playingName(), greeting);
            child.tap(offered(child, "Country").at(kCountries[person]));
            const float landing = child.now() + 0.5F;
            child.until("sound " + country);
            EXPECT_NEAR(child.now(), std::max(landing, came + greetingSeconds), kFrame)
                << "as the card lands, or the greeting ends, not after the question";
            child.until([&] { return offered(child, "Nationality").size() == 3; });
            EXPECT_EQ(child.countOf("sound " + asked), questions);
        } else {
            // The question is due while the greeting still sounds: it waits for its end.
            child.until("sound " + asked);
            EXPECT_NEAR(child.now() - came, std::max(kQuestionAfter, greetingSeconds), kFrame);
            EXPECT_FALSE(flagsInSight().contains(kFlags[person])) << "the question is open";
            child.tap(offered(child, "Country").at(kCountries[person]));
            child.until("sound " + country);
        }
        EXPECT_TRUE(flagsInSight().contains(kFlags[person])) << "the country found, its flag shows";
        const auto cards = awaitCards(child, "Nationality", kNationalities[person]);
        EXPECT_TRUE(flagsInSight().contains(kFlags[person]));
        child.tap(cards.at(kNationalities[person]));
        child.until([&] { return child.textOf("i2/Text") == kNationalities[person]; });
    }
    child.until("scene g4_13_s3");
    EXPECT_THAT(child.lostVoices(), IsEmpty());
    EXPECT_GE(waitingQuestions, 2) << "the road of a question that waits is played";
}

TEST(Countries, AQuickChildHearsEveryVoiceWholeUpToTheEnding) {
    // Each step answered as soon as it can be, by its right card or by the hint: every voice waits for the one before
    // it, so the last sentences are said well after their cards land, and the ending must not come over them. On the
    // second seed the last person is the American, whose sentence would not even start.
    for (const auto& [byHint, seed] : {std::pair<bool, std::uint64_t>{false, 2}, {true, 1}}) {
        SCOPED_TRACE(byHint ? "by the hint" : "by the right cards");
        Playtest child(kLesson, {.seed = seed});
        child.tap("start");
        child.until("scene g4_13_s2");
        child.frames(2);
        std::map<std::string, float> voices; // the play scene's voices, with their lengths
        const auto& sounds = child.get<grade::SoundManager>("Sounds");
        for (const List<Sound>* clips : {&sounds.auClipThoai, &sounds.auClipThoai1}) {
            for (const Sound& clip : *clips) {
                voices[clip.name()] = clip.seconds();
            }
        }
        const auto answer = [&](std::string_view kind, const std::string& right) {
            const auto cards = awaitCards(child, kind, right);
            if (byHint) {
                child.until([&] { return child.canTap("hint"); });
            }
            child.tap(byHint ? "hint" : cards.at(right));
        };
        for (int question = 0; question < kPeople; ++question) {
            awaitQuestion(child);
            const int person = personShown(child);
            answer("Country", kCountries[person]);
            answer("Nationality", kNationalities[person]);
        }
        child.until("scene g4_13_s3");
        const float ending = child.now();
        std::vector<const playtest::TraceLine*> said;
        for (const playtest::TraceLine& line : child.lines()) {
            if (line.kind == "sound" && voices.contains(line.detail)) {
                said.push_back(&line);
            }
        }
        // The question only where the child had not answered it before it was due.
        const auto questions = std::ranges::count_if(
            said, [](const playtest::TraceLine* line) { return line->detail.starts_with("Where is"); });
        EXPECT_LE(questions, kPeople);
        EXPECT_EQ(said.size() - questions, 3U * kPeople) << "a greeting and two sentences for each person";
        for (std::size_t voice = 0; voice < said.size(); ++voice) {
            // A question asked once its answer was given would come after the sentence of that answer.
            if (said[voice]->detail.starts_with("Where is")) {
                EXPECT_TRUE(voice > 0 && said[voice - 1]->detail.starts_with(kGreeting))
                    << said[voice]->detail << " at " << said[voice]->seconds << " follows no greeting";
            }
            const float until = voice + 1 < said.size() ? said[voice + 1]->seconds : ending;
            EXPECT_GE(until - said[voice]->seconds, voices[said[voice]->detail] - kFrame)
                << said[voice]->detail << " is cut at " << until;
        }
    }
}

TEST(Countries, AHintAStepAWrongCardALifeAndTheFifthLifeLosesTheGame) {
    Playtest child(kLesson);
    child.tap("start");
    awaitQuestion(child);

    // Two wrong cards, then the right one; a tap on a card left behind after the flight still costs a life.
    int person = personHeard(child);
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

    // A right card as soon as the person has named the country, before the question is asked: the hint does not
    // come back for this step, and the question, answered already, is not asked.
    person = personHeard(child);
    const int asked = child.countOf("sound Where is");
    cards = awaitCards(child, "Country", kCountries[person]);
    child.tap(cards.at(kCountries[person]));
    child.until([&] { return child.sees("Bubble") && child.node("Bubble").localScale().x >= 1; });
    child.wait(0.3);
    EXPECT_FALSE(child.canTap("hint"));
    child.until([&] { return offered(child, "Nationality").size() == 3; });
    EXPECT_EQ(child.countOf("sound Where is"), asked);
    child.until([&] { return child.canTap("hint"); }, 1);
    child.tap("hint");
    awaitQuestion(child);

    // The hint once in each step.
    playPerson(child, 0, true, true);
    EXPECT_EQ(livesLeft(child), 3);

    // The game lost while the person speaks, before the question is due.
    awaitQuestion(child);
    person = personHeard(child);
    const int questions = child.countOf("sound Where is");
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
    EXPECT_EQ(child.countOf("sound Where is"), questions) << "a lost game asks nothing more";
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
            const int person = personHeard(child);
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
