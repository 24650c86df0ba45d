/*
 * Covers three text widgets on small scenes. readContentGame colours a label word by word and then
 * restores or clears it, and most tests here interrupt that sequence, by a second reading or by
 * stop(), to see that no step of the old one writes to the label later. TextView colours single
 * characters, and TextDrop flies a copy of a word from a card to a gap.
 */
#include "core/feedback/motions.h"
#include "core/text/readContentGame.h"
#include "core/text/texts.h"
#include "engine/ui/Canvas.h"
#include "support/Stage.h"

namespace lessons {
namespace {

TEST(ReadContentGame, ColoursWordByWordAndThenRestoresOrClearsTheText) {
    for (const std::string clears : {"false", "true"}) {
        Stage stage("{name: Text, Label: {text: I like  it}, readContentGame: {isClear: " + clears + "}}");
        readLabel(stage.find<Label>());

        stage.at(0.1F);
        // The text is split at each single space, so the double space yields an empty third word
        // with tags and a turn of its own. Each word is written with a space after it, even the
        // last.
        EXPECT_EQ(stage.textOf("Text"),
                  "<color=red>I </color><color=black>like </color><color=black> </color><color=black>it </color>");
        stage.at(2.5F);
        EXPECT_EQ(stage.textOf("Text"),
                  "<color=red>I </color><color=red>like </color><color=red> </color><color=red>it </color>");
        stage.at(3);
        EXPECT_THAT(stage.textOf("Text"), testing::StartsWith("<color=black>I "));
        stage.at(3.2F);
        // The ending uses the original text and not the coloured words joined again, so the double
        // space survives and no space is added at the end.
        EXPECT_EQ(stage.textOf("Text"), clears == "true" ? "" : "I like  it");
    }
}

TEST(ReadContentGame, ASecondReadingDuringTheFirstEndsOnPlainText) {
    Stage stage("{name: Text, Label: {}, readContentGame: {}}");
    Label& label = stage.find<Label>();

    // A second reading at once, in the middle of the colouring and near its end. The label then
    // already holds colour tags, which must not be taken for the text to restore.
    for (const float secondAfter : {0.0F, 0.5F, 2.4F}) {
        stage.restartClock();
        showAndRead(label, "A red ball");
        stage.at(secondAfter);
        readLabel(label);
        stage.at(10);
        EXPECT_EQ(label.text(), "A red ball") << secondAfter;
    }

    showAndRead(label, "A red ball");
    // The clock stands at 10 s after the last round, so this is half a second into the new
    // reading.
    stage.at(10.5F);
    showAndRead(label, "Yes");
    EXPECT_EQ(label.text(), "Yes");
    stage.at(20);
    EXPECT_EQ(label.text(), "Yes");
}

// stop() jumps straight to the ending that the reading would have had: the plain text, or an empty
// label with isClear.
TEST(ReadContentGame, AStoppedReadingEndsAtOnceAndNoneOfItsStepsComesLater) {
    // While its words are coloured, and once all are black again, before the plain text is back (3 s to 3.5 s).
    for (const auto [clears, stopsAt] : {std::pair{false, 0.5F}, {true, 0.5F}, {false, 3.2F}, {true, 3.2F}}) {
        SCOPED_TRACE(concat(clears ? "cleared" : "restored", ", stopped at ", stopsAt, " s"));
        Stage stage(concat("{name: Text, Label: {}, readContentGame: {isClear: ", clears ? "true" : "false", "}}"));
        Label& label = stage.find<Label>();
        auto& reader = stage.find<readContentGame>();

        showAndRead(label, "An apple is a fruit.");
        stage.at(stopsAt);
        reader.stop();
        EXPECT_EQ(label.text(), clears ? "" : "An apple is a fruit.");
        // Stands in for the lesson's next text; a leftover step of the stopped reading would
        // overwrite it within the following seconds.
        label.setText("Spell the word!");
        stage.at(10);
        EXPECT_EQ(label.text(), "Spell the word!") << "the stopped reading writes nothing back";
        // Matters most with isClear, where a second ending would empty a label that now belongs to
        // someone else.
        reader.stop();
        EXPECT_EQ(label.text(), "Spell the word!") << "a label that is not being read is left alone";

        showAndRead(label, "A sheep");
        stage.at(10.1F);
        EXPECT_EQ(label.text(), "<color=red>A </color><color=black>sheep </color>") << "the next reading goes on";
        stage.at(20);
        EXPECT_EQ(label.text(), clears ? "" : "A sheep");
    }
}

TEST(TextView, MarksTwoToFourWholeCharacters) {
    Stage stage(R"({name: Two, Label: {text: mèo}, TextView: {choin: [0, 2]}},
                   {name: One, Label: {text: cat}, TextView: {choin: [0]}})");
    // The indexes count characters, not bytes: è takes two bytes in UTF-8, yet index 2 is the o.
    // Listed characters turn black and the others red.
    EXPECT_EQ(stage.textOf("Two"), "<color=black>m</color><color=red>è</color><color=black>o</color>");
    // A single index is too few, and the label ends up empty instead of keeping "cat".
    EXPECT_EQ(stage.textOf("One"), "");
}

TEST(TextDrop, FliesACopyOfTheWordToTheGap) {
    struct Case {
        int type;
        bool byMouse;
        const char* inFlight;
    };
    // Type 1 depends on the way it is played: PlayDrop hides the card and flies the copy, while
    // PlayDropByMouse keeps the card and shows no copy.
    for (const Case& each : {Case{0, false, "Card Gap Copy"}, Case{1, false, "Gap Copy"}, Case{2, false, "Card Gap"},
                             Case{0, true, "Card Gap Copy"}, Case{1, true, "Card Gap"}}) {
        SCOPED_TRACE(concat(each.type, each.byMouse ? " by mouse" : ""));
        Stage stage(concat("{name: Eye, Camera: {}}, {name: Board, TextDrop: {Type: ", each.type, R"(}, children: [
            {name: Card, at: [-200, -100], children: [{name: Word, Label: {text: cat}}]},
            {name: Gap, at: [100, 100]}, {name: Copy, hidden: true, Label: {}}]})"));
        // The order is the start and then the target. The word itself is taken from the label
        // below the card.
        const List<Ref<Node>> ends{stage["Card"], stage["Gap"]};
        if (each.byMouse) {
            stage.find<TextDrop>().PlayDropByMouse(stage["Copy"], ends, stage.find<Camera>());
        } else {
            stage.find<TextDrop>().PlayDrop(stage["Copy"], ends);
        }

        stage.at(0.95F);
        EXPECT_EQ(stage.shownIn("Board"), each.inFlight);
        // The copy lands at about 1 s and hides itself, but its text and position can still be
        // read afterwards.
        if (stage["Copy"].isShown()) {
            stage.at(1.05F);
            EXPECT_EQ(stage.textOf("Copy"), "cat");
            EXPECT_THAT(stage.placeOf("Copy"), IsAt(100, 100));
            EXPECT_FALSE(stage["Copy"].isShown());
        }
    }
}

} // namespace
} // namespace lessons
