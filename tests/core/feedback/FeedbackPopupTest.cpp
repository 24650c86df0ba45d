/*
 * Checks the speech bubbles, the mark and the character moods of CheckAndPopup and
 * controlCompoment. What both classes share is tested once through FeedbackPopup and run for each
 * of them; where they differ, a test names the class. popup() writes a scene with everything
 * either class can use, then a test calls a play method, moves the clock to just before and just
 * after an expected change, and reads texts, scales and animator states. The final test covers
 * pop() without any popup class.
 */
#include "core/events/EventCheck.h"
#include "core/feedback/CheckAndPopup.h"
#include "core/feedback/controlCompoment.h"
#include "support/Stage.h"

namespace lessons {
namespace {

using testing::StartsWith;

// One text for each bubble, by index. Scenes with fewer labels receive the full list as well, and
// the surplus texts are simply not shown.
const List<std::string> kTexts{"Who is it?", "A cat.", "Well done!"};
// The tag in front of the first word while a reading colours the text. A label that was filled
// without being read lacks it, which is how the tests tell the two apart.
const std::string kBeingRead = "<color=red>";

/// A popup of that class and with those fields, beside all that it could use.
std::string popup(std::string_view type, std::string_view fields, std::string_view companions = "tag: alone") {
    // The companions are further components of Control. The default is a harmless field, so that
    // the comma before it is still followed by something.
    return concat("{name: Control, ", type, ": {check: Mark, popups: [Bubble0, Bubble1, Bubble2], ", fields, "}, ",
                  companions, "},", R"(
        {name: Mark, @figure}, {name: Boy, @figure}, {name: Girl, @figure}, {name: Teacher, @figure},
        {name: Bubble0, children: [{name: Text0, Label: {}, readContentGame: {}}]},
        {name: Bubble1, children: [{name: Text1, Label: {}, readContentGame: {}}]},
        {name: Bubble2, at: [300, 100], children: [{name: Text2, Label: {}, readContentGame: {}}]},
        {name: Plain, Label: {}}, {name: Card, at: [-200, -50]}, {name: Place, @figure}, {name: Star})");
}

// The parameter is the component's name in the scene text; the tests then find either class
// through the common FeedbackPopup type.
class EitherPopup : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(, EitherPopup, testing::Values("CheckAndPopup", "controlCompoment"));

TEST_P(EitherPopup, ALoneBubblePopsUnreadWhileItsCharacterSpeaks) {
    Stage stage(popup(GetParam(), "kids: [Boy], txts: [Text0], Speaker: Teacher"));
    auto& control = stage.find<FeedbackPopup>();
    EXPECT_EQ(stage.stateOf("Mark"), "none");

    control.PlayGame(kTexts);
    EXPECT_EQ(stage.scaleOf("Bubble0"), 0);
    stage.at(1.9F);
    // With a single label the text appears plain, without the colour tags that the same call
    // produces when there are two.
    EXPECT_EQ(stage.textOf("Text0"), "Who is it?");
    EXPECT_EQ(stage.scaleOf("Bubble0"), 1);
    EXPECT_EQ(stage.stateOf("Boy"), "speak");
    stage.at(2.1F);
    EXPECT_EQ(stage.stateOf("Boy"), "none");

    // Nothing ends this speech by itself: about 18 s later the boy is still speaking, and the
    // Speaker has joined him.
    control.LoopSound();
    stage.at(20);
    EXPECT_EQ(stage.stateOf("Boy") + stage.stateOf("Teacher"), "speakspeak");
}

TEST_P(EitherPopup, TwoCharactersTakeTurnsAndTheReplyPopsLater) {
    Stage stage(popup(GetParam(), "kids: [Boy, Girl], txts: [Text0, Text1]"));
    stage.find<FeedbackPopup>().PlayGame(kTexts);

    stage.at(1.9F);
    EXPECT_THAT(stage.textOf("Text0"), StartsWith(kBeingRead));
    EXPECT_EQ(stage.stateOf("Boy") + stage.stateOf("Girl"), "speaknone");
    // The girl speaks before her bubble exists to the eye: she has begun by 2.7 s, while the
    // bubble starts to swell between 2.7 s and 2.9 s.
    stage.at(2.7F);
    EXPECT_EQ(stage.stateOf("Boy") + stage.stateOf("Girl"), "nonespeak");
    EXPECT_EQ(stage.scaleOf("Bubble1"), 0);
    stage.at(2.9F);
    EXPECT_GT(stage.scaleOf("Bubble1"), 0);
    EXPECT_THAT(stage.textOf("Text1"), StartsWith(kBeingRead + "A "));
    stage.at(6.1F);
    EXPECT_EQ(stage.stateOf("Girl"), "none");
}

TEST_P(EitherPopup, TheMarkFlashesOnTheTappedItemAndTheMoodLastsUntilTheRetry) {
    Stage stage(popup(GetParam(), "kids: [Boy], changePos: true"));
    auto& control = stage.find<FeedbackPopup>();

    control.YesPlayEvent();
    stage.at(1);
    EXPECT_EQ(stage.stateOf("Mark") + stage.stateOf("Boy"), "yessmile");
    EXPECT_THAT(stage.placeOf("Mark"), IsAt(0, 0));

    // currentGame is shared by the whole program, and with changePos set the mark moves to it. The
    // yes above came before it was set, so the mark stayed at its own position.
    EventCheck::currentGame = stage["Card"];
    control.NoPlayEvent();
    // The yes starts at 0 s and the no at 1 s. The mark goes blank about 2 s after the yes, so the
    // no is visible for only about a second.
    stage.at(1.9F);
    EXPECT_EQ(stage.stateOf("Mark"), "No");
    EXPECT_THAT(stage.placeOf("Mark"), IsAt(-200, -50));
    stage.at(2.1F);
    EXPECT_EQ(stage.stateOf("Mark"), "none") << "the first flash's end is not cancelled";
    // Unlike the mark, the mood has no timer and lasts until comeBack().
    stage.at(20);
    EXPECT_EQ(stage.stateOf("Boy"), "sad");
    control.comeBack();
    EXPECT_EQ(stage.stateOf("Boy"), "none");
}

TEST_P(EitherPopup, TheRecapPopsBothBubblesAndLeavesTheirTexts) {
    Stage stage(popup(GetParam(), "kids: [Boy, Girl], txts: [Text0, Text1]"));
    // Written beforehand so that a recap that filled the labels would be noticed.
    stage.child.get<Label>("Text0").setText("As it was");
    stage.find<FeedbackPopup>().PlayFinish();

    stage.at(2.7F);
    EXPECT_EQ(stage.scaleOf("Bubble0"), 1);
    EXPECT_EQ(stage.scaleOf("Bubble1"), 0);
    EXPECT_EQ(stage.textOf("Text0"), "As it was");
    stage.at(4.7F);
    EXPECT_EQ(stage.scaleOf("Bubble1"), 1);
}

TEST(CheckAndPopup, TheThirdBubbleFollowsTheReply) {
    Stage stage(popup("CheckAndPopup", "kids: [Boy], txts: [Text0, Text1, Text2]"));
    stage.find<CheckAndPopup>().PlayGame(kTexts);

    stage.at(4.7F);
    // Only the tag's beginning is compared, because the reply may by now be past its red phase.
    EXPECT_THAT(stage.textOf("Text1"), StartsWith("<color="));
    EXPECT_EQ(stage.textOf("Text2"), "");
    stage.at(4.85F);
    EXPECT_THAT(stage.textOf("Text2"), StartsWith(kBeingRead + "Well "));
    // Still below full size, so the reading starts along with the swell and does not wait for it.
    EXPECT_LT(stage.scaleOf("Bubble2"), 1);
}

TEST(CheckAndPopup, TheResultIsReadTextByTextWithoutPops) {
    Stage stage(popup("CheckAndPopup", "kids: [Boy], txts: [Text0, Text1, Text2]"));
    stage.find<CheckAndPopup>().PlayGameResult(kTexts);

    for (const auto& [seconds, label] : {std::pair{1.0F, "Text1"}, {3.0F, "Text2"}}) {
        stage.at(seconds - 0.1F);
        EXPECT_EQ(stage.textOf(label), "");
        stage.at(seconds + 0.1F);
        EXPECT_THAT(stage.textOf(label), StartsWith(kBeingRead));
        // A pop starts from scale 0, so a bubble at full size 0.1 s after its reading began was
        // not popped.
        EXPECT_EQ(stage[label].parent()->localScale().x, 1);
    }
}

TEST(CheckAndPopup, BubblesAreFilledOneAtATimeUnlessTheSceneSwitchesThatOff) {
    // The same number goes into both type and Style: 0 keeps the filling on, 1 switches it off.
    for (const int off : {0, 1}) {
        Stage stage(
            popup("CheckAndPopup", concat("kids: [Boy], txts: [Text0, Text1, Text2], type: ", off, ", Style: ", off)));
        auto& control = stage.find<CheckAndPopup>();
        control.ReturnNone();
        control.PlayByStyle(kTexts);
        control.PlayWhenYes(kTexts);
        control.PlayWhenEnd(kTexts);

        EXPECT_EQ(stage.stateOf("Mark"), off ? "none" : "yes");
        // Read before the clock has moved, so 1 means that the bubble is there at once without
        // swelling.
        EXPECT_EQ(stage.scaleOf("Bubble0"), off ? 0 : 1);
        stage.at(3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(stage.textOf(concat("Text", i)), off ? "" : kTexts[i]);
        }
    }
}

// Plain has a Label but no readContentGame. playReadByPopupAndAnim still writes its text but
// leaves the girl at rest, while playReadByPopup makes her speak for about 2.5 s.
TEST(CheckAndPopup, OnlyOneWayOfReadingMovesTheCharacterOfAPlainLabel) {
    Stage stage(popup("CheckAndPopup", "kids: [Boy, Girl], txts: [Text0, Plain]"));
    auto& control = stage.find<CheckAndPopup>();

    control.playReadByPopupAndAnim(kTexts, 0);
    control.playReadByPopupAndAnim(kTexts, 1);
    EXPECT_EQ(stage.stateOf("Boy") + stage.stateOf("Girl"), "speakrest");
    EXPECT_EQ(stage.textOf("Plain"), "A cat.");
    control.playReadByPopup(kTexts, 1);
    control.PlayAlpha(1);
    stage.at(0.45F);
    EXPECT_FLOAT_EQ(stage.alphaOf("Plain"), 0.5F);
    stage.at(2.4F);
    EXPECT_EQ(stage.alphaOf("Plain"), 1);
    EXPECT_EQ(stage.stateOf("Girl"), "speak");
    stage.at(2.6F);
    EXPECT_EQ(stage.stateOf("Girl"), "none");
}

TEST(CheckAndPopup, AnItemFliesIntoTheThirdBubbleIfThereIsOne) {
    Stage stage(popup("CheckAndPopup", "kids: [Boy]"));
    auto& control = stage.find<CheckAndPopup>();
    control.MoveToPopup(stage["Card"]);
    // The card is already on its way, and clearing the entry does not disturb it. The star, sent
    // afterwards, has no target and stays visible.
    control.popups[2] = nullptr;
    control.MoveToPopup(stage["Star"]);

    stage.at(0.75F);
    // Halfway between the card at (-200, -50) and Bubble2 at (300, 100): x = (-200 + 300) / 2 = 50
    // and y = (-50 + 100) / 2 = 25.
    EXPECT_THAT(stage.placeOf("Card"), IsAt(50, 25));
    stage.at(1.1F);
    EXPECT_FALSE(stage["Card"].isShown());
    EXPECT_TRUE(stage["Star"].isShown());
}

TEST(ControlCompoment, TheResultShowsOnlyTheAnswersBubble) {
    Stage stage(popup("controlCompoment", "kids: [Boy], txts: [Text0, Text1]"));
    stage.find<controlCompoment>().PlayGameResult(kTexts);

    stage.at(1.1F);
    // Joining both texts also proves that the second is still empty. The question is written
    // although its bubble stays at scale 0.
    EXPECT_EQ(stage.textOf("Text0") + stage.textOf("Text1"), "Who is it?");
    stage.at(1.25F);
    EXPECT_THAT(stage.textOf("Text1"), StartsWith(kBeingRead));
    EXPECT_LT(stage.scaleOf("Bubble1"), 1);
    EXPECT_EQ(stage.scaleOf("Bubble0"), 0);
}

// The places turn sad for about 3 s and then go to "none". A figure that was never touched reports
// "rest", so style 0 is shown to leave them alone throughout.
TEST(ControlCompoment, AWrongAnswerSaddensThePlacesOfTheCountingStyleOnly) {
    for (const int style : {7, 0}) {
        Stage stage(popup(
            "controlCompoment", "kids: [Boy]",
            concat("MoveTweenToPos: {beginPos: [Card, Plain], endPos: [Place, Bubble0], Effect: Star, typeTween: ",
                   style, "}")));
        stage.find<controlCompoment>().NoPlayEvent();
        stage.at(2.9F);
        EXPECT_EQ(stage.stateOf("Place"), style == 7 ? "sad" : "rest");
        stage.at(3.1F);
        EXPECT_EQ(stage.stateOf("Place"), style == 7 ? "none" : "rest");
    }
}

TEST(Pop, ADelayedCardWaitsAtZeroAndItsStepFollowsTheSwell) {
    Stage stage("{name: Card}");
    float stepped = 0;
    // Times are taken relative to this reading, so the check does not depend on the clock starting
    // at zero.
    const float began = stage.child.now();
    pop(stage["Card"], {.delay = 5}).then(stage["Card"], [&] { stepped = stage.child.now() - began; });

    stage.at(4.9F);
    EXPECT_EQ(stage.scaleOf("Card"), 0);
    stage.at(7);
    // The delay of 5 s plus a swell of about 1.6 s: the step waits for the end of the swell, not
    // just for the delay.
    EXPECT_NEAR(stepped, 6.6, 0.02);
    EXPECT_EQ(stage.scaleOf("Card"), 1);
}

} // namespace
} // namespace lessons
