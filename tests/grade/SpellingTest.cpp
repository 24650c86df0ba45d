/*
 * Plays a spelling lesson of eight words by reading the screen and tapping the letters it asks
 * for, then tries two of its letter parts alone on a small stage. Which word or letter comes next
 * is not known beforehand: the helpers find it from the visible frame, spell one word, and build
 * up the order of play. That order goes on to the check of the ending, where the words won must
 * return in the same sequence. Timings are chained from one event to the next, so extra waits
 * between the helpers would upset them.
 */
#include "grade/embeddedViews.h"
#include "grade/pr_29_2/Pr29.h"
#include "support/Playtest.h"
#include "support/Stage.h"

#include <set>

namespace lessons {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr const char* kLesson = "gamesst2_PR292";
constexpr float kFrame = 0.04F;
// Each word is also the name of its node. The first four belong to the first view, the others to
// the second.
const List<std::string> kWords{"DOG", "CAT", "FISH", "BIRD", "SNAKE", "COW", "TROUSERS", "ORANGE"};

/// The word being spelt, and the hidden letter that its frame marks, or -1.
struct Asked {
    int word = -1;
    int slot = -1;
};

// Takes the first frame in sight and gives {-1, -1} when there is none, as between words.
Asked asked(const Playtest& child) {
    for (int word = 0; word < kWords.count(); ++word) {
        // Slots are numbered like the letters, so slot 1 of DOG hides the O.
        for (int slot = 0; slot < static_cast<int>(kWords[word].size()); ++slot) {
            if (child.sees(concat(kWords[word], "/Slots/Slot", slot, "/Focus"))) {
                return {word, slot};
            }
        }
    }
    return {};
}

// For example "DOG/Letters/Letter0". The number is the button's place, not the letter's place in
// the word, so callers read the button's text.
std::string letterButton(int word, int button) {
    return concat(kWords[word], "/Letters/Letter", button);
}

/// The buttons of the word that carry that letter.
List<std::string> buttonsWith(const Playtest& child, int word, char letter) {
    List<std::string> buttons;
    for (int button = 0; button < static_cast<int>(kWords[word].size()); ++button) {
        // A word may repeat a letter: for the R of TROUSERS this finds two buttons.
        if (child.textOf(letterButton(word, button)) == std::string(1, letter)) {
            buttons.push_back(letterButton(word, button));
        }
    }
    return buttons;
}

std::string otherThan(const Playtest& child, int word, char letter) {
    for (int button = 0; button < static_cast<int>(kWords[word].size()); ++button) {
        // The first button that is wrong for the letter. Each of the words has at least two
        // different letters, so there is one to find.
        if (child.textOf(letterButton(word, button)) != std::string(1, letter)) {
            return letterButton(word, button);
        }
    }
    return {};
}

/// Waits for the next hidden letter to be asked.
Asked awaitSlot(Playtest& child) {
    // The slot is tested first, because without a frame the word is -1 and must not be used as an
    // index. The frame alone is not enough either: the letters must also take taps.
    child.until([&] { return asked(child).slot >= 0 && child.canTap(letterButton(asked(child).word, 0)); });
    return asked(child);
}

/// Spells one word; `spoil` gives the slot step whose letter gets two wrong taps, or -1.
int spell(Playtest& child, int spoil = -1) {
    const Asked first = awaitSlot(child);
    const std::string& word = kWords[first.word];
    std::set<int> slots;
    for (int step = 0; step < static_cast<int>(word.size()); ++step) {
        // The first slot was needed to learn the word and is not awaited twice.
        const Asked slot = step == 0 ? first : awaitSlot(child);
        EXPECT_EQ(slot.word, first.word);
        // A set, so a slot asked twice leaves it smaller than the word.
        slots.insert(slot.slot);
        const char letter = word[slot.slot];
        const std::string label = concat(word, "/Slots/Slot", slot.slot, "/Label");
        if (step == spoil) {
            // The first wrong tap only shows "No" and leaves the slot open; the second spoils it.
            child.tap(otherThan(child, slot.word, letter));
            EXPECT_EQ(child.get<Animator>("Mark").state(), "No");
            child.tap(otherThan(child, slot.word, letter));
            const float spoilt = child.now();
            EXPECT_FALSE(child.canTap(letterButton(slot.word, 0))) << "a spoilt letter takes no more taps";
            EXPECT_FALSE(child.sees(label)) << "the spoilt letter stays empty";
            if (step + 1 < static_cast<int>(word.size())) {
                awaitSlot(child);
                EXPECT_NEAR(child.now() - spoilt, 1, kFrame);
                const int said = child.countOf("sound " + lowerCase(word));
                // Longer than one 4 s period and shorter than two, so exactly one more saying is
                // due. A timer left over from the spoilt letter would add another.
                child.wait(4.5);
                EXPECT_EQ(child.countOf("sound " + lowerCase(word)), said + 1) << "once every 4 s, not twice";
                continue;
            }
            // After the last letter there is no further slot to wait for.
            break;
        }
        const List<std::string> buttons = buttonsWith(child, slot.word, letter);
        child.tap(buttons.back()); // either of two equal letters fits
        EXPECT_EQ(child.get<Animator>("Mark").state(), "yes");
        const float tapped = child.now();
        child.until([&] { return child.sees(label); });
        EXPECT_NEAR(child.now() - tapped, 0.4, kFrame);
        const std::string shown = child.get<Label>(label).text();
        // The word's first letter is blue: slot 0 of DOG reads "<color=#0000ffff>D</color>" and
        // slot 1 just "O".
        EXPECT_EQ(shown, slot.slot == 0 ? concat("<color=#0000ffff>", letter, "</color>") : std::string(1, letter));
    }
    EXPECT_TRUE(spoil >= 0 || slots.size() == word.size()) << "every letter of the word is asked once";
    return first.word;
}

/// Plays the eight words, spoiling those that `spoils` names, and gives the order of play.
List<int> spellAll(Playtest& child, const std::map<int, int>& spoils = {}) {
    List<int> order;
    float done = 0;
    for (int step = 0; step < kWords.count(); ++step) {
        if (step > 0) {
            // The sweep, the next word's letters and its first hidden letter; the second view comes in first.
            awaitSlot(child);
            EXPECT_NEAR(child.now() - done, (step == 4 ? 2 : 0) + 2 + 1 + 4, kFrame) << "step " << step;
        }
        // Keys are steps in the order of play, not word numbers; values are letter steps within
        // that word.
        const int word = spell(child, spoils.contains(step) ? spoils.at(step) : -1);
        done = child.now();
        order.push_back(word);
        if (step < 4) {
            EXPECT_TRUE(child.sees(kWords[word])) << "words 0 to 3 are in the first view";
        }
    }
    // Eight different numbers mean that no word came twice.
    EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), kWords.count());
    return order;
}

/// The ending brings back the words in this order, 1.9 s apart.
void watchCards(Playtest& child, const List<int>& won) {
    float said = 0;
    for (std::size_t card = 0; card < won.size(); ++card) {
        const std::string& word = kWords[won[card]];
        // The limit leaves room for the time before the first card.
        child.until([&] { return child.node("Card" + word).localScale().x > 0; }, 5);
        child.until("sound " + lowerCase(word));
        // The first card has no earlier sound to measure from.
        if (card > 0) {
            EXPECT_NEAR(child.now() - said, 0.7 + 1.2, kFrame) << word;
        }
        said = child.now();
    }
}

TEST(Spelling, EightWordsSpeltWinAndTellTheHost) {
    Playtest child(kLesson);
    // This button shows that the music is on, and tapping it turns the music off.
    child.tap("music-on");
    child.tap("start");
    child.until("scene pr_29_2_s2");
    const float start = child.now();
    child.frames(2);
    EXPECT_TRUE(child.heard("playtime")) << "the intro plays even with the music off";
    child.until([&] { return child.seesText("D") || asked(child).word >= 0; }, 8);
    // The letters grow in, but cannot be pressed until a hidden letter is asked.
    const int first = [&] {
        for (int word = 0; word < kWords.count(); ++word) {
            if (child.sees(concat(kWords[word], "/Letters"))) {
                return word;
            }
        }
        return -1;
    }();
    // Ends the test here if no word was found, since `first` is used as an index below.
    ASSERT_GE(first, 0);
    EXPECT_NEAR(child.now() - start, 6, 0.1);
    // One second into the four between the letters' arrival and the first question.
    child.wait(1);
    EXPECT_FALSE(child.canTap(letterButton(first, 0)));
    child.tap(letterButton(first, 0));
    EXPECT_EQ(child.countOf("sound no") + child.countOf("sound yes"), 0);

    // The word is said every 4 s while it waits, and its speaker plays for 2 s each time.
    awaitSlot(child);
    // 6 s until the letters and 4 s more until the first slot.
    EXPECT_NEAR(child.now() - start, 6 + 4, 0.1);
    const std::string speaker = kWords[first] + "/Speaker";
    EXPECT_TRUE(child.sees(speaker));
    EXPECT_EQ(child.get<Animator>(speaker).state(), "run");
    const float spoken = child.now();
    child.until([&] { return child.get<Animator>(speaker).state() == "normal"; });
    EXPECT_NEAR(child.now() - spoken, 2, kFrame);
    // With the 2 s before, 10.5 s have passed since the slot was asked. Sayings fall at 0, 4 and 8
    // s, which makes three, and the next is due only at 12.
    child.wait(8.5);
    EXPECT_EQ(child.countOf("sound " + lowerCase(kWords[first])), 3);

    const List<int> order = spellAll(child);
    EXPECT_EQ(order.front(), first);
    const float last = child.now();
    child.until("scene pr_29_2_s3");
    // spellAll returns as the last letter is revealed, so that is where the 3 s begin.
    EXPECT_NEAR(child.now() - last, 3, kFrame) << "from the last letter's reveal";
    child.frames(2);
    EXPECT_TRUE(child.heard("win"));
    EXPECT_EQ(child.get<Label>("CardTROUSERS/txt").text(), "<color=#0000ffff>T</color>ROUSERS");
    watchCards(child, order);
    child.until([&] { return child.node("replay").localScale().x > 0; }, 3);
    const float replay = child.now();
    child.until("host IDFinish");
    EXPECT_NEAR(child.now() - replay, 1.5, kFrame);
    // Time for a second report, which must not come.
    child.wait(20);
    EXPECT_THAT(child.hostCalls(), ElementsAreArray({"game"}));
    EXPECT_EQ(child.node("tryagain").localScale().x, 0);
}

TEST(Spelling, ASecondWrongTapSpoilsTheWordButThePlayGoesOn) {
    Playtest child(kLesson);
    child.tap("start");
    // The second word is spoilt at its first question and the sixth at its third. Words have at
    // least three letters, so step 2 always exists.
    const List<int> order = spellAll(child, {{1, 0}, {5, 2}});
    child.until("scene pr_29_2_s3");
    child.frames(2);
    EXPECT_TRUE(child.heard("gameover"));
    // Only words without a spoilt letter come back, and they keep their order of play.
    List<int> won;
    for (int step = 0; step < kWords.count(); ++step) {
        if (step != 1 && step != 5) {
            won.push_back(order[step]);
        }
    }
    watchCards(child, won);
    for (const int spoilt : {order[1], order[5]}) {
        EXPECT_EQ(child.node("Card" + kWords[spoilt]).localScale().x, 0);
    }
    child.until([&] { return child.node("tryagain").localScale().x >= 1; }, 3);
    child.until([&] { return child.node("Sad").localScale().x >= 1; }, 1);
    EXPECT_EQ(child.node("replay").localScale().x, 0);
    child.wait(20);
    EXPECT_THAT(child.hostCalls(), IsEmpty());

    child.tap("tryagain");
    child.until("scene pr_29_2_s2");
    // One word is enough to show that the new round runs.
    spell(child);
}

TEST(Spelling, WithEveryWordSpoiltTheEndingOffersTheTryAgainButtonAtOnce) {
    Playtest child(kLesson);
    child.tap("start");
    std::map<int, int> spoils;
    for (int step = 0; step < kWords.count(); ++step) {
        // Spoils each word at its first question, so no card is left to show.
        spoils[step] = 0;
    }
    spellAll(child, spoils);
    child.until("scene pr_29_2_s3");
    const float start = child.now();
    child.frames(2);
    // Two frames in, the button may have begun to grow but is not full size.
    EXPECT_LT(child.node("tryagain").localScale().x, 1);
    child.until([&] { return child.node("tryagain").localScale().x >= 1; }, 3);
    // No cards delay it: the button is full size after 1 s, and the sad figure half a second
    // later.
    EXPECT_NEAR(child.now() - start, 1, kFrame);
    child.until([&] { return child.node("Sad").localScale().x >= 1; }, 3);
    EXPECT_NEAR(child.now() - start, 1.5, kFrame);
    for (const std::string& word : kWords) {
        EXPECT_EQ(child.node("Card" + word).localScale().x, 0);
    }
    child.wait(10);
    EXPECT_THAT(child.hostCalls(), IsEmpty());
}

TEST(Spelling, EmbeddedViewsStartAfreshOnEachReplay) {
    Playtest child("gamesst2_PR292Views");
    playEmbeddedTwice(child, [&](int round) {
        const List<int> order = spellAll(child);
        child.until([&] { return child.node("EndingView").isShown(); });
        watchCards(child, order);
        child.until("host IDFinish");
        // Rounds count from 1 and each adds one report.
        EXPECT_EQ(child.countOf("host IDFinish"), round);
    });
}

TEST(Spelling, ALetterLeftToWanderStaysInItsBoxAndTurnsNowAndThen) {
    Stage stage(R"({name: Wanderer, at: [200, 170], size: [40, 40], pr_29_2.Letter: {txt: Label},
                   children: [{name: Label, Label: {}}]})");
    auto& letter = stage.find<pr_29_2::Letter>();
    // Sets the colour and not the letter, which is why the tags below enclose nothing.
    letter.setText("ff0000ff");
    EXPECT_EQ(stage.textOf("Label"), "<color=#ff0000ff></color>") << "its letter, empty until it is given one";
    // 3 is to the right, as x grows until it turns to 4.
    letter.direct = 3;
    stage.child.frames(10);
    EXPECT_EQ(stage.placeOf("Wanderer").x, 200) << "still until it is let go";

    letter.enableThoi();
    // The cap keeps a letter that does not turn from looping for ever.
    int frames = 0;
    while (letter.direct == 3 && frames < 40) {
        stage.child.frames(1);
        ++frames;
    }
    EXPECT_EQ(letter.direct, 4) << "it turns at the right side";
    // 5 units at 0.2 a frame are 25 frames, and the turn comes about one later.
    EXPECT_NEAR(frames, 26, 1) << "0.2 a frame from 200 to 205";
    const float turned = stage.placeOf("Wanderer").x;
    EXPECT_GE(turned, 205);
    stage.child.frames(5);
    EXPECT_NEAR(stage.placeOf("Wanderer").x, turned - 5 * 0.2F, 0.01);

    std::set<int> directions;
    for (int turn = 0; turn < 40; ++turn) {
        // 90 frames is just above the largest timeDirect accepted below, so forty rounds give it
        // many chances to change direction.
        stage.child.frames(90);
        directions.insert(letter.direct);
        EXPECT_GE(letter.timeDirect, 80);
        EXPECT_LE(letter.timeDirect, 89);
        const Vec3 at = stage.placeOf("Wanderer");
        // The box runs from -220 to 205 across and from 0 to 174 up; the extra 0.01 allows for
        // rounding.
        EXPECT_TRUE(at.x >= -220.01F && at.x <= 205.01F && at.y >= -0.01F && at.y <= 174.01F) << at.x << "," << at.y;
    }
    // All four directions must have turned up.
    EXPECT_EQ(directions, (std::set<int>{2, 3, 4, 5}));
    letter.dungLai();
    const Vec3 stopped = stage.placeOf("Wanderer");
    stage.child.frames(10);
    EXPECT_EQ(stage.placeOf("Wanderer").x, stopped.x);
}

TEST(Spelling, AHiddenLetterPulsesItsFrameAndCanPutItAwayAfterAMoment) {
    Stage stage(R"({name: Slot, size: [40, 40], pr_29_2.LetterHide: {txt: Label, mcFocus: Focus},
                   children: [{name: Label, Label: {}}, {name: Focus, size: [48, 48], hidden: true}]})");
    auto& slot = stage.find<pr_29_2::LetterHide>();
    slot.ch = "R";
    // Not the first place in the word, so playEffect shows a plain letter.
    slot.id = 3;
    slot.playFocus();
    EXPECT_TRUE(stage["Focus"].isShown());
    stage.at(0.55F);
    EXPECT_GT(stage.scaleOf("Focus"), 1) << "it pulses after half a second";

    // Put away as a new pulse begins: the frame goes, at its own size, and stays so.
    stage.at(2);
    // The times below count from this new start, when the pulse and the putting away begin
    // together.
    stage.restartClock();
    slot.playFocus();
    slot.playbtnSound();
    // The frame goes after half a second: still there at 0.45 and gone at 0.55.
    stage.at(0.45F);
    EXPECT_TRUE(stage["Focus"].isShown());
    stage.at(0.55F);
    EXPECT_FALSE(stage["Focus"].isShown());
    // The pulse would begin at the same half second, so a size other than 1 here would mean that
    // it still runs on the hidden frame.
    stage.at(0.65F);
    EXPECT_EQ(stage.scaleOf("Focus"), 1) << "its pulse is cancelled";

    slot.playEffect();
    EXPECT_EQ(stage.textOf("Label"), "R") << "only the first letter is blue";
    EXPECT_TRUE(stage["Label"].isShown());
}

} // namespace
} // namespace lessons
