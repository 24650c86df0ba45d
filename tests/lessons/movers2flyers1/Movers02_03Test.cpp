/*
 * Plays the how-often shooting lesson through Playtest, tapping its buttons and comparing the
 * traced sounds, texts and states with expected times. kSlots ties each question to its right
 * word, and a word's index in kWords is also its button number and its count of bars. Child starts
 * the lesson with ISNORANDOM set and keeps the moment of the start; awaitQuestion and shoot return
 * the moments from which later events are timed. Waiting moves the lesson's clock forward, so the
 * waits in a test stand in the order in which the events come. The last test describes a smaller
 * scene of its own instead of using Child.
 */
#include "lessons/movers2flyers1/Movers02_03/Movers02_03.h"

#include "engine/ui/Image.h"
#include "lessons/BoardPlay.h"
#include "lessons/movers2flyers1/Movers02_03/Frequency.h"
#include "support/Playtest.h"

namespace lessons::movers02_03 {
namespace {

using testing::ElementsAre;

constexpr const char* kId = "gamemv2_Movers0203";
// Seconds by which a measured moment may miss the expected one: an event due at 1.5 s passes from
// 1.4 to 1.6 s.
constexpr float kFrames = 0.1F;
// The index carries meaning, so the order must stay: word 3, usually, is Buttons/Button3 and shows
// three bars, while word 0, never, shows none.
constexpr const char* kWords[] = {"never", "sometimes", "often", "usually", "always"};
/// The first five slots, in the sample's order, with their right word and whole answer.
struct Slot {
    const char* place;
    // Index into kWords; the 3 of the park means usually.
    int word;
    const char* answer;
};
constexpr Slot kSlots[] = {
    {"park", 3, "I usually go to the park."},     {"cinema", 1, "I sometimes go to the cinema."},
    {"beach", 3, "I usually go to the beach."},   {"zoo", 1, "I sometimes go to the zoo."},
    {"library", 2, "I often go to the library."},
};

std::string question(int slot) {
    return concat("How often do you go to the ", kSlots[slot].place, "?");
}

class Child : public Playtest {
public:
    Child() : Playtest(kId) {
        // Set before the tap on start, so that the very first question already comes in the order
        // of kSlots.
        lesson().ISNORANDOM = true;
        tap("start");
        started = now();
    }

    float started = 0;

    Movers02_03& lesson() const { return find<Movers02_03>(); }
    static std::string button(int word) { return concat("Buttons/Button", word); }
    /// The slot's question is read; returns when, after checking that the input opens 3 s later.
    float awaitQuestion(int slot) {
        until(concat("sound ", question(slot)));
        // Kept before awaitTurn lets the 3 s pass; returning now() at the end would shift the
        // callers' times by that much.
        const float asked = now();
        awaitTurn();
        EXPECT_NEAR(now() - asked, 3, kFrames);
        return asked;
    }
    /// Taps the button of that word and returns the moment of the verdict.
    float shoot(int word) {
        // Lines traced before the tap are skipped, or the verdict on an earlier question would be
        // taken for this one.
        const std::size_t before = lines().size();
        tap(button(word));
        for (std::size_t line = before; line < lines().size(); ++line) {
            const playtest::TraceLine& each = lines()[line];
            if (each.event() == "sound yes" || each.event() == "sound no") {
                // The line's own time is returned instead of now(), so time that passes within the
                // tap does not count.
                return each.seconds;
            }
        }
        // ADD_FAILURE lets the test go on, so a usable moment still has to be returned.
        ADD_FAILURE() << "the tap on " << kWords[word] << " was not judged";
        return now();
    }
    int barsShown(std::string_view scale) const {
        int shown = 0;
        for (const Ref<Node>& bar : node(scale).children()) {
            // Being a child of the scale is not enough: a bar counts when it is seen at its path.
            shown += sees(bar->path()) ? 1 : 0;
        }
        return shown;
    }
};

TEST(Movers02_03, TheBoardNamesEachWordWithItsBarsAndThenTheQuestionsBegin) {
    Child child;
    for (int word = 0; word < 5; ++word) {
        child.until(concat("text Canvas/Intro/Board/Word ", kWords[word]));
        // The first word comes at 1.2 s and each further one 6 s later, so often is due at 13.2 s
        // and always at 25.2 s. Measuring from the start keeps small delays from adding up
        // unnoticed.
        EXPECT_NEAR(child.now() - child.started, 6 * word + 1.2F, kFrames) << kWords[word];
        child.frames(2);
        EXPECT_EQ(child.barsShown("Board/Bars"), word) << "a bar more for each word";
        EXPECT_FALSE(child.sees("Play"));
    }
    child.until([&] { return child.sees("Play"); });
    // Five words of 6 s each make the 30 s.
    EXPECT_NEAR(child.now() - child.started, 30, kFrames) << "the play page comes with the first question";
    EXPECT_TRUE(child.heard(question(0)));
    EXPECT_FALSE(child.sees("Board"));
}

TEST(Movers02_03, ARightWordFliesIntoTheSentenceWhichIsReadAndReplayedOnTheBoard) {
    Child child;
    EXPECT_NEAR(child.awaitQuestion(0) - child.started, 30, kFrames);
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(trimmed(child.textOf("Ask/Label")), question(slot));
        EXPECT_EQ(trimmed(child.textOf("Reply/Label")), concat("I .... go to the ", kSlots[slot].place, "."));
        EXPECT_TRUE(child.sees(concat("Pictures/Slot", slot)));
        EXPECT_EQ(child.barsShown("Scale/Bars"), kSlots[slot].word) << "the bars tell how often";
        EXPECT_EQ(child.lesson().current, kWords[kSlots[slot].word]);
        EXPECT_TRUE(child.node(concat("Pictures/Slot", slot, "/Glow/Ring")).isShown()) << "the picture's line blinks";

        // The times below count from this verdict: the word flies at 1 s, the mark shows at 1.5 s,
        // the answer is read at 3 s and the next question comes at 8 s.
        const float shot = child.shoot(kSlots[slot].word);
        EXPECT_EQ(child.get<Animator>("Shooter").state(), "yes") << "the shooter cheers at once";
        child.until([&] { return child.sees("Flying"); });
        EXPECT_NEAR(child.now() - shot, 1, kFrames);
        EXPECT_EQ(child.textOf("Flying"), kWords[kSlots[slot].word]);
        child.until([&] { return child.get<Animator>("Mark").state() == "yes"; });
        EXPECT_NEAR(child.now() - shot, 1.5, kFrames);
        child.until(concat("sound ", kSlots[slot].answer));
        EXPECT_NEAR(child.now() - shot, 3, kFrames);
        // Two frames let the written sentence follow its sound.
        child.frames(2);
        EXPECT_EQ(trimmed(child.textOf("Reply/Label")), kSlots[slot].answer);
        // No question follows the fifth slot, and question(5) would read past the end of kSlots.
        if (slot < 4) {
            EXPECT_NEAR(child.awaitQuestion(slot + 1) - shot, 8, kFrames);
        }
    }
    child.until([&] { return child.sees("End"); });
    // Each pair joins a sentence read on the board with the picture shown for it. With all five
    // slots answered right, steps and slot numbers agree.
    EXPECT_THAT(boardSteps(child, 5), ElementsAre(std::pair{question(0), "Finish0"}, std::pair{question(1), "Finish1"},
                                                  std::pair{question(2), "Finish2"}, std::pair{question(3), "Finish3"},
                                                  std::pair{question(4), "Finish4"}));
    child.until("host IDFinish", 60);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(Movers02_03, TheSecondMissMakesTheRightButtonBlinkAndTheBoardLeavesTheQuestionOut) {
    Child child;
    child.awaitQuestion(0);
    // Wrong for the first slot, whose word is 3.
    const int never = 0;
    const float missed = child.shoot(never);
    child.until([&] { return child.get<Animator>("Shooter").state() == "no"; });
    EXPECT_NEAR(child.now() - missed, 0.75, kFrames) << "the shooter is sad as the miss is counted";
    // The mark's state for a miss is spelt No and the shooter's no; the comparison is
    // case-sensitive.
    child.until([&] { return child.get<Animator>("Mark").state() == "No"; });
    EXPECT_NEAR(child.now() - missed, 1.5, kFrames);
    child.awaitTurn();
    EXPECT_NEAR(child.now() - missed, 1.75, kFrames) << "a second try, a moment after the miss";
    EXPECT_EQ(child.lesson()._failCount, 1);

    const float failed = child.shoot(never);
    // Counted before the tap on the right button, so an equal count afterwards shows that the tap
    // was not judged.
    const int praised = child.countOf("sound yes");
    child.tap(Child::button(3));
    EXPECT_EQ(child.countOf("sound yes"), praised) << "the input stays closed after the limit";
    // Button3, the right one for the park. The reference is kept because the same image is
    // followed through its blink, its clear state and its return.
    Image& right = child.get<Image>(Child::button(kSlots[0].word));
    child.until([&] { return right.color.a < 0.9F; });
    EXPECT_NEAR(child.now() - failed, 4.75, kFrames) << "the right button blinks";
    EXPECT_EQ(child.textOf("Flying"), "usually");
    child.until(concat("sound ", kSlots[0].answer));
    EXPECT_NEAR(child.now() - failed, 5, kFrames);
    // The alpha is read after the tween has ended, because in the middle of a blink it could be
    // low by chance.
    child.until([&] { return !tween::isTweening(right.node()); });
    EXPECT_LT(right.color.a, 0.01F) << "it stays clear until the next question";
    EXPECT_NEAR(child.awaitQuestion(1) - failed, 10, kFrames);
    child.until([&] { return right.color.a == 1; });

    for (int slot = 1; slot < 5; ++slot) {
        // Slot 1 was awaited above, so its input is already open.
        if (slot > 1) {
            child.awaitQuestion(slot);
        }
        child.shoot(kSlots[slot].word);
    }
    child.until([&] { return child.sees("End"); });
    // The board's steps no longer match the slots' numbers, so each must find its own texts and bars.
    EXPECT_THAT(boardSteps(child, 1), ElementsAre(std::pair{question(1), "Finish1"}));
    for (int slot = 1; slot < 5; ++slot) {
        // Question and picture must belong to the same slot at the same moment; a step that mixes
        // two slots does not end the wait.
        child.until([&] {
            return trimmed(child.textOf("Line0/Label")) == question(slot) &&
                   child.sees(concat("Finishes/Finish", slot));
        });
        // Gives the bars and the answer line time to follow the question.
        child.wait(0.3F);
        EXPECT_EQ(child.barsShown("EndScale/Bars"), kSlots[slot].word) << "the bars of the slot's own word";
        EXPECT_EQ(trimmed(child.textOf("Line1/Label")), kSlots[slot].answer);
    }
    // Slot 0 was missed twice, so its question must not have been written on the board at any
    // moment of the run.
    EXPECT_EQ(child.countOf(concat("text Canvas/End/Line0/Label ", question(0))), 0);
}

TEST(Movers02_03, WithoutTheBoardOfWordsTheQuestionsBeginAtOnce) {
    // The scene has no page for the board of words, and ISNORANDOM comes from its settings because
    // Child is not used. The buttons are named by word here, as in Buttons/often, so Child::button
    // would not fit. The raw string needs its longer delimiter: the image line holds a closing
    // bracket followed by a quote, which would end a plain one.
    auto child = Playtest::fixture(R"--(
use: theme/board-lesson
controller: Movers02_03
title: How often?
settings: {ISNORANDOM: true}
ItemGame: [Shooter, Flying, Dots]
popup: {kids: [Speaker, Speaker], txts: [Ask/Label, Reply/Label, Dots/Label], popups: [Ask, Reply, Dots]}
let:
  words: [never, sometimes, often, usually, always]
  places: [park, cinema, beach, zoo, library, pool]
clips:
  clipOne: {for: i in range(7), value: sfx:star}
  clipTwo: {for: i in range(17), value: sfx:win}
wordLists:
  contents: $words
  btnWords: $(range(5))
  Words: {for: place in places, value: {word: "How often do you go to the $place?", wordLeft: $place}}
  contentAnswer: $([text(i) for i in range(17)])
  image: "$(['Buttons/' + word for word in words])"
  scenes: [Pictures/*]
companions: {shootArrow: {}, viewScreen: {}}
play:
  - {name: Pictures, children: [{for: i in range(5), use: theme/ui/picture, name: Slot$i, picture: "emoji:cinema", hidden: true}]}
  - {use: theme/mascot, name: Speaker, who: lulo, driver: Animator}
  - {use: theme/ui/mark}
  - {for: "bubble in ['Ask', 'Reply', 'Dots']", use: theme/ui/bubble, name: $bubble, scale: 0}
  - {name: Buttons, children: [{for: word in words, use: theme/gun/target, name: $word, x: $(spread(index, count, 210))}]}
  - {name: Shooter, Animator: {states: {none: {}, yes: {}, no: {}}}}
  - {use: theme/ui/text, name: Flying, text: "", hidden: true}
end: {use: theme/scene-board, board: StandFinishTVFrequency}
)--");
    child.tap("start");
    const float started = child.now();
    child.frames(2);
    EXPECT_TRUE(child.sees("Play")) << "the play page at once";
    child.until("text Canvas/Play/Ask/Label How often do you go to the park?");
    // 1.5 s, against the 30 s that the first question waits behind the five words in the full
    // lesson.
    EXPECT_NEAR(child.now() - started, 1.5, kFrames);
}

} // namespace
} // namespace lessons::movers02_03
