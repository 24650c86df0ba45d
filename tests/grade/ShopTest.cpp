/*
 * Runs the same tests over two shop lessons, whose words, texts and timings sit in one table each.
 * awaitRequest finds which guest asks for which word, and the answer helpers then tap Yes, No or a
 * thing on the counter; whether Yes or No is right depends on whether the word's number is below
 * `goods`. playRightly repeats this up to the ending, and expectWin must follow at once, because
 * it times the ending from the moment it is called. Hearts, guests and questions are read from the
 * scene each time.
 */
#include "grade/embeddedViews.h"
#include "grade/shop/ShopPlay.h"
#include "support/Playtest.h"

#include <set>

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kFrame = 0.04F;
constexpr int kHearts = 4;
constexpr int kGuests = 4;

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, as an empty text is found at every place and the loop
// would not end.
std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

/// What a shop lesson's test needs to know of it; the figures come from how the lesson is meant to run.
struct ShopLesson {
    const char* id;
    // A word's number is its identity in these tests; numbers from `goods` up are things that
    // guests ask for and the shop lacks.
    List<std::string> words;
    int goods; ///< The counter has the first words.
    std::string (*question)(const std::string& word);
    bool (*secondVoice)(int guest);
    std::string playScene;
    std::string endingScene;
    float firstQuestion; ///< From the play scene's start.
    float saleToNext;    ///< From the right thing's tap to the next question.
    float refusalToNext; ///< From No to the next question.
    float wrongMark;     ///< How long a wrong mark stays.
    float flight;        ///< Of a sold thing to its guest.
    int arrivalSounds;   ///< As one guest leaves and the next comes.
    float bar;           ///< A guest's patience bar.
    float lastSaleToEnd; ///< From the last right tap to the ending.
    const char* notice;  ///< The ending's words on a win, if it has any.
    const char* lossNotice;

    // The name of a thing on the counter, with hyphens for spaces: word 3 of the camping shop,
    // "sleeping bag", is the node "sleeping-bag".
    std::string nameOf(int word) const { return replaceAll(words[word], " ", "-"); }
};

// Six of the ten words are on sale, so four requests must be refused. The sums give 2.8 s to the
// first question, 6.8 s from a sale to the next question and 4.3 s from a refusal.
const ShopLesson kFoodShop{
    .id = "gamesst2_G307",
    .words = {"sandwiches", "fries", "salad", "milkshakes", "watermelon", "pancakes", "orange juice", "bread", "fish",
              "rice"},
    .goods = 6,
    .question = [](const std::string& word) { return "Have you got any " + word + " ?"; },
    .secondVoice = [](int guest) { return guest != 0 && guest != 2; },
    .playScene = "g3_07_s2",
    .endingScene = "g3_07_s3",
    .firstQuestion = 4 * 0.25F + 0.5F + 0.3F + 1,
    .saleToNext = 2.5F + 2.5F + 0.5F + 0.3F + 1,
    .refusalToNext = 2.5F + 0.5F + 0.3F + 1,
    .wrongMark = 1,
    .flight = 0.5F,
    .arrivalSounds = 1,
    .bar = 200,
    .lastSaleToEnd = 2.5F,
    .notice = nullptr,
    .lossNotice = nullptr,
};

// Five of the eight words are on sale, so three requests must be refused. The sums give 2.15 s to
// the first question, 7 s from a sale to the next and 4.5 s from a refusal.
const ShopLesson kCampingShop{
    .id = "gamesst2_G316",
    .words = {"swimsuit", "tent", "flashlight", "sleeping bag", "camera", "hiking shoes", "phone", "watch"},
    .goods = 5,
    .question =
        [](const std::string& word) {
            return (word == "hiking shoes" ? "Do you have a pair of " : "Do you have a ") + word + " ?";
        },
    .secondVoice = [](int guest) { return guest == 1; },
    .playScene = "g3_16_s2",
    .endingScene = "s3",
    .firstQuestion = 0.2F + 3 * 0.25F + 0.2F + 0.5F + 0.5F,
    .saleToNext = 2.5F + 2.5F + 1 + 0.5F + 0.5F,
    .refusalToNext = 2.5F + 1 + 0.5F + 0.5F,
    .wrongMark = 1.25F,
    .flight = 1,
    .arrivalSounds = 2,
    .bar = 20,
    .lastSaleToEnd = 5,
    .notice = "Mission completed",
    .lossNotice = "Game over",
};

// GoogleTest finds this through the type's namespace and prints the parameter with it; without it
// a failing test would show the struct as raw bytes.
void PrintTo(const ShopLesson& shop, std::ostream* out) {
    *out << shop.id;
}

std::string guestNamed(int guest, std::string_view part = {}) {
    return part.empty() ? concat("Guest", guest) : concat("Guest", guest, "/", part);
}

struct Request {
    int guest = -1;
    int word = -1;
};

/// The guest whose bubble is up, and the word it asks for.
Request asked(const Playtest& child, const ShopLesson& shop) {
    for (int guest = 0; guest < kGuests; ++guest) {
        if (!child.sees(guestNamed(guest, "Bubble"))) {
            continue;
        }
        const std::string text = child.textOf(guestNamed(guest, "Bubble"));
        for (int word = 0; word < shop.words.count(); ++word) {
            if (shop.question(shop.words[word]) == text) {
                return {guest, word};
            }
        }
        ADD_FAILURE() << "an unknown question: " << text;
    }
    return {};
}

/// Waits until a guest waits for an answer, and checks that it asked in its own voice.
Request awaitRequest(Playtest& child, const ShopLesson& shop) {
    // A visible bubble is not enough: the answer buttons may come later, and a tap before that
    // would have nothing to hit.
    child.until([&] {
        const Request request = asked(child, shop);
        return request.guest >= 0 && child.canTap(guestNamed(request.guest, "No"));
    });
    const Request request = asked(child, shop);
    const std::string question = shop.question(shop.words[request.word]);
    const auto& lines = child.lines();
    // Searched from the end, because the same question may have been asked in an earlier play. The
    // prefix match takes either voice, and the check below then tells them apart by the " (2)" at
    // the end.
    const auto voice = std::find_if(lines.rbegin(), lines.rend(), [&](const auto& line) {
        return line.kind == "sound" && line.detail.starts_with(question);
    });
    EXPECT_NE(voice, lines.rend());
    if (voice != lines.rend()) {
        EXPECT_EQ(voice->detail, shop.secondVoice(request.guest) ? question + " (2)" : question)
            << "guest " << request.guest;
    }
    return request;
}

int heartsLeft(const Playtest& child) {
    int hearts = 0;
    for (int heart = 0; heart < kHearts; ++heart) {
        hearts += child.sees(concat("Heart", heart)) ? 1 : 0;
    }
    return hearts;
}

bool anyGoodsTappable(const Playtest& child, const ShopLesson& shop) {
    for (int item = 0; item < shop.goods; ++item) {
        if (child.canTap(shop.nameOf(item))) {
            return true;
        }
    }
    return false;
}

/// Answers a request rightly, and says when.
float answerRightly(Playtest& child, const ShopLesson& shop, const Request& request, bool last = false) {
    if (request.word >= shop.goods) {
        child.tap(guestNamed(request.guest, "No"));
        EXPECT_FALSE(child.sees(guestNamed(request.guest, "Yes")));
        return child.now();
    }
    child.tap(guestNamed(request.guest, "Yes"));
    EXPECT_FALSE(child.sees(guestNamed(request.guest, "Yes")));
    EXPECT_TRUE(child.sees(guestNamed(request.guest, "No"))) << "No stays after Yes";
    const std::string item = shop.nameOf(request.word);
    child.tap(item);
    const float tapped = child.now();
    EXPECT_EQ(child.get<Animator>("Mark").state(), "yes");
    EXPECT_FALSE(anyGoodsTappable(child, shop));
    EXPECT_TRUE(child.sees(guestNamed(request.guest, "mua"))) << "a pleased guest";
    EXPECT_TRUE(child.sees("Money"));
    child.until([&] { return !child.sees(item); });
    EXPECT_NEAR(child.now() - tapped, shop.flight, kFrame) << "it has flown to the guest";
    // After the last sale the scene may change before the thing is back: in the food shop the
    // ending comes 2.5 s after the tap, while the thing would be back at 3 s.
    if (!last) {
        child.until([&] { return child.sees(item); });
        EXPECT_NEAR(child.now() - tapped, shop.flight + 2.5F, kFrame) << "and is back on the counter";
    }
    return tapped;
}

/// Costs a heart: No when the shop has it, else Yes and a tap on the goods, then No to send the guest away.
void answerWrongly(Playtest& child, const ShopLesson& shop, const Request& request) {
    const int hearts = heartsLeft(child);
    if (request.word < shop.goods) {
        child.tap(guestNamed(request.guest, "No"));
        EXPECT_EQ(heartsLeft(child), hearts - 1);
        return;
    }
    child.tap(guestNamed(request.guest, "Yes"));
    child.tap(shop.nameOf(0));
    EXPECT_EQ(child.get<Animator>("Mark").state(), "No");
    EXPECT_EQ(heartsLeft(child), hearts - 1);
    EXPECT_FALSE(anyGoodsTappable(child, shop));
    // With the last heart gone the game is over and No cannot be tapped any more, so the guest is
    // sent away only while hearts remain.
    if (hearts > 1) {
        child.tap(guestNamed(request.guest, "No"));
        EXPECT_EQ(heartsLeft(child), hearts - 1) << "No for a thing the shop lacks is right";
    }
}

/// Plays every request rightly; the ending follows.
void playRightly(Playtest& child, const ShopLesson& shop) {
    std::set<int> words;
    float answered = child.now();
    bool sold = false;
    for (int turn = 0; turn < shop.words.count(); ++turn) {
        const Request request = awaitRequest(child, shop);
        if (turn > 0) {
            // timeOf gives the moment the question was put; the present moment is later, because
            // awaitRequest also waits for the buttons.
            const float askedAfter = child.timeOf(shop.question(shop.words[request.word])) - answered;
            EXPECT_NEAR(askedAfter, sold ? shop.saleToNext : shop.refusalToNext, kFrame) << "turn " << turn;
        }
        // Holds only for a play that starts afresh with guest 0: turn 5 is guest 1's.
        EXPECT_EQ(request.guest, turn % kGuests) << "guests take turns";
        words.insert(request.word);
        sold = request.word < shop.goods;
        answered = answerRightly(child, shop, request, turn + 1 == shop.words.count());
        EXPECT_EQ(heartsLeft(child), kHearts);
    }
    EXPECT_EQ(words.size(), shop.words.count()) << "no request twice";
    child.until("scene " + shop.endingScene);
    EXPECT_NEAR(child.now() - answered, sold ? shop.lastSaleToEnd : 2.5F, kFrame);
}

/// The ending of a won play: the shopkeeper wins, and the host hears once, a moment later.
void expectWin(Playtest& child, const ShopLesson& shop) {
    const float start = child.now();
    child.frames(2);
    EXPECT_TRUE(child.sees("Shopkeeper/win"));
    EXPECT_FALSE(child.sees("Shopkeeper/lose"));
    EXPECT_TRUE(child.heard("win"));
    EXPECT_NEAR(child.until("host IDFinish"), 1.5, kFrame);
    if (shop.notice != nullptr) {
        // The order of the two waits matters: the notice is full size at 2.2 s, the replay button
        // at 2.4 s.
        child.until([&] { return child.node("Notice").localScale().x >= 1; }, 5);
        EXPECT_NEAR(child.now() - start, 1.2 + 1, kFrame) << "the notice grows in first";
    }
    child.until([&] { return child.node("replay").localScale().x >= 1; }, 5);
    EXPECT_NEAR(child.now() - start, 1.4 + 1, kFrame) << "the replay button grows in";
    if (shop.notice != nullptr) {
        EXPECT_EQ(child.textOf("Notice"), shop.notice);
    }
    child.wait(20);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

class Shop : public testing::TestWithParam<ShopLesson> {};

// Cuts the nine characters of "gamesst2_", leaving names such as G307; GoogleTest needs suffixes
// that are unique and valid in a test name.
INSTANTIATE_TEST_SUITE_P(Lessons, Shop, testing::Values(kFoodShop, kCampingShop),
                         [](const auto& info) { return std::string(info.param.id).substr(9); });

TEST_P(Shop, EveryGuestServedRightlyWinsAndTellsTheHost) {
    const ShopLesson& shop = GetParam();
    Playtest child(shop.id);
    child.tap("start");
    child.until("scene " + shop.playScene);
    const float start = child.now();
    child.frames(2);
    EXPECT_FALSE(anyGoodsTappable(child, shop));
    awaitRequest(child, shop);
    EXPECT_NEAR(child.timeOf(shop.question(shop.words[asked(child, shop).word])) - start, shop.firstQuestion, kFrame);
    // The request awaited above is still open, so playRightly takes it as turn 0.
    playRightly(child, shop);
    expectWin(child, shop);
}

TEST_P(Shop, WrongAnswersCostHeartsAndTheFourthLosesTheGame) {
    const ShopLesson& shop = GetParam();
    Playtest child(shop.id);
    child.tap("start");

    // A wrong thing for a thing the shop has costs nothing, and the right one still sells.
    Request request = awaitRequest(child, shop);
    // Refusing a thing that the shop lacks costs nothing, so this reaches a request for something
    // on sale with all hearts left.
    while (request.word >= shop.goods) {
        answerRightly(child, shop, request);
        request = awaitRequest(child, shop);
    }
    child.tap(guestNamed(request.guest, "Yes"));
    // The next thing on the counter, wrapping round: of six goods, number 5 gives 0. It is never
    // the right one.
    child.tap(shop.nameOf((request.word + 1) % shop.goods));
    const float missed = child.now();
    EXPECT_EQ(child.get<Animator>("Mark").state(), "No");
    EXPECT_EQ(heartsLeft(child), kHearts);
    child.until([&] { return child.get<Animator>("Mark").state() == "none"; });
    EXPECT_NEAR(child.now() - missed, shop.wrongMark, kFrame);
    child.tap(shop.nameOf(request.word));
    EXPECT_EQ(child.get<Animator>("Mark").state(), "yes");

    // Yes and then No: the goods are put away, and the guest leaves once.
    request = awaitRequest(child, shop);
    // Counted before the two taps, so that a guest sent off twice would show as extra bell sounds
    // at the next arrival.
    const int arrivals = child.countOf("sound bell");
    child.tap(guestNamed(request.guest, "Yes"));
    child.tap(guestNamed(request.guest, "No"));
    EXPECT_TRUE(child.sees(guestNamed(request.guest, "tuc"))) << "an angry guest";
    // No is wrong only for a thing on sale, so 3 hearts remain then and all 4 otherwise.
    EXPECT_EQ(heartsLeft(child), request.word < shop.goods ? kHearts - 1 : kHearts);
    EXPECT_FALSE(anyGoodsTappable(child, shop));
    request = awaitRequest(child, shop);
    EXPECT_EQ(child.countOf("sound bell"), arrivals + shop.arrivalSounds);

    // The last heart goes on a thing the shop lacks, so that the guest still stands there with its No button.
    while (heartsLeft(child) > 1 || request.word < shop.goods) {
        if (heartsLeft(child) > 1) {
            answerWrongly(child, shop, request);
        } else {
            answerRightly(child, shop, request);
        }
        // ASSERT leaves the test here; otherwise the loop would go on waiting for guests who no
        // longer come.
        ASSERT_FALSE(child.seesText("Replay")) << "the game ended before its last heart";
        request = awaitRequest(child, shop);
    }
    answerWrongly(child, shop, request);
    ASSERT_EQ(heartsLeft(child), 0);
    const float lost = child.now();
    EXPECT_FALSE(child.canTap(guestNamed(request.guest, "No"))) << "a lost game takes no more answers";
    // A late press, as a relay passes it on, is not an answer any more.
    auto& play = child.find<grade::ShopPlay>();
    const int voices = child.countOf("sound ");
    // These calls go straight to the play, past the disabled buttons, so the play itself must
    // refuse them.
    play.onClickYes();
    EXPECT_FALSE(anyGoodsTappable(child, shop));
    play.onClickItem(child.get<Button>(shop.nameOf(0)));
    play.onClickNo();
    EXPECT_EQ(child.countOf("sound "), voices) << "no answer, mark or heart";
    for (int guest = 0; guest < kGuests; ++guest) {
        EXPECT_FALSE(child.canTap(guestNamed(guest, "No")) || child.canTap(guestNamed(guest, "Yes")));
    }
    child.until("scene " + shop.endingScene);
    EXPECT_NEAR(child.now() - lost, 2.5, kFrame);
    child.frames(2);
    EXPECT_TRUE(child.sees("Shopkeeper/lose"));
    EXPECT_FALSE(child.sees("Shopkeeper/win"));
    EXPECT_TRUE(child.heard("gameover"));
    if (shop.lossNotice != nullptr) {
        child.wait(2.5);
        EXPECT_EQ(child.textOf("Notice"), shop.lossNotice);
    }
    child.wait(20);
    // A lost game is not reported to the host at all.
    EXPECT_THAT(child.hostCalls(), IsEmpty());

    // Every play starts as won.
    child.tap("replay");
    child.until("scene " + shop.playScene);
    EXPECT_EQ(heartsLeft(child), kHearts);
    playRightly(child, shop);
    expectWin(child, shop);
}

TEST_P(Shop, AGuestWithoutAnAnswerTurnsAngryAndLeavesWhenItsBarRunsOut) {
    const ShopLesson& shop = GetParam();
    Playtest child(shop.id);
    child.tap("start");
    Request request = awaitRequest(child, shop);
    // The bar starts half a second after the question; both times below count from there.
    const float waiting = child.timeOf(shop.question(shop.words[request.word])) + 0.5F;
    // Yes alone is no answer: without a thing chosen the bar runs on.
    child.tap(guestNamed(request.guest, "Yes"));
    child.until([&] { return child.sees(guestNamed(request.guest, "tuc")); });
    EXPECT_NEAR(child.now() - waiting, 7, kFrame);
    EXPECT_TRUE(child.sees(guestNamed(request.guest, "No"))) << "an angry guest stays";
    child.until([&] { return !child.sees(guestNamed(request.guest, "Bubble")); }, shop.bar + 10);
    EXPECT_NEAR(child.now() - waiting, shop.bar, kFrame);
    EXPECT_FALSE(anyGoodsTappable(child, shop)) << "a guest that has left buys nothing";
    EXPECT_EQ(heartsLeft(child), kHearts);
    // A second word from the guest that has gone sends nobody else away.
    child.node("Camera").send("runOut");
    request = awaitRequest(child, shop);
    // Guest 1 coming next means that nobody was skipped; the 3 s wait then gives a departure or
    // arrival out of turn time to show.
    EXPECT_EQ(request.guest, 1);
    child.wait(3);
    for (const int other : {0, 2, 3}) {
        EXPECT_FALSE(child.sees(guestNamed(other, "Bubble"))) << "guest " << other;
    }
}

TEST_P(Shop, EmbeddedViewsStartAfreshOnEachReplay) {
    const ShopLesson& shop = GetParam();
    Playtest child(std::string(shop.id) + "Views");
    playEmbeddedTwice(child, [&](int /*round*/) {
        EXPECT_EQ(heartsLeft(child), kHearts);
        while (heartsLeft(child) > 0) {
            // Each pass costs exactly one heart, so four requests end the game.
            answerWrongly(child, shop, awaitRequest(child, shop));
        }
        // Taken after the last heart is gone, so a question put during the ending would raise the
        // count.
        const int questions = child.countOf("Bubble/txt");
        child.until([&] { return child.node("EndingView").isShown(); });
        child.wait(10);
        EXPECT_EQ(child.countOf("Bubble/txt"), questions) << "nobody comes into the shop of a lost game";
        EXPECT_TRUE(child.sees("Shopkeeper/lose"));
        if (shop.lossNotice != nullptr) {
            EXPECT_EQ(child.textOf("Notice"), shop.lossNotice);
        }
        child.wait(3);
    });
    EXPECT_THAT(child.hostCalls(), IsEmpty());
}

} // namespace
} // namespace lessons
