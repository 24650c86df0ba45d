/*
 * Lets figures talk, change mood and show captions, and checks their states, bubble texts and
 * transparency around the moments when these change. ShowPopUp drives the Speak components of its
 * speakers, and each of those drives its own figure and bubble. Captions are tested apart from the
 * dialogue.
 */
#include "effects/speech/captions.h"
#include "effects/speech/dialogue.h"
#include "engine/animation/TextEffect.h"
#include "engine/ui/Canvas.h"
#include "support/Stage.h"

namespace lessons {
namespace {

constexpr const char* kDialogue = R"({name: Control, ShowPopUp: {speaks: [Boy, Girl]}},
    {name: Boy, @figure, Speak: {anim: ., popup: Bubble, textContent: Bubble}, children: [{name: Bubble, Label: {}}]},
    {name: Girl, @figure, Speak: {anim: ., popup: Bubble, textContent: Bubble}, children: [{name: Bubble, Label: {}}]})";

TEST(ShowPopUp, OnlyTheChosenSpeakerTalksAndShowsABubble) {
    // 0 picks the first speaker and the first text. 5 lies beyond the list of two speakers, so it
    // is not an index; it picks Girl and "Goodbye".
    for (const int check : {0, 5}) {
        Stage stage(kDialogue);
        const std::string speaker = check == 0 ? "Boy" : "Girl";
        const std::string listener = check == 0 ? "Girl" : "Boy";
        stage.find<ShowPopUp>().PlayGame(check, "Hello", "Goodbye");

        stage.at(0.9F);
        // The two states are joined without a blank: "speak" for the speaker and "none" for the
        // listener.
        EXPECT_EQ(stage.stateOf(speaker) + stage.stateOf(listener), "speaknone");
        EXPECT_EQ(stage.alphaOf(speaker + "/Bubble"), 0);
        stage.at(4.1F);
        EXPECT_EQ(stage.stateOf(speaker), "none");
        EXPECT_EQ(stage.textOf(speaker + "/Bubble"), check == 0 ? "Hello" : "Goodbye");
        // The bubble comes up after the talking and stays up when the figure is back in "none".
        EXPECT_EQ(stage.alphaOf(speaker + "/Bubble"), 1);
        EXPECT_EQ(stage.alphaOf(listener + "/Bubble"), 0);
    }
}

TEST(ShowPopUp, MoodsPassAndOnlyASmileHidesTheBubbles) {
    Stage stage(kDialogue);
    stage.find<ShowPopUp>().Sad();
    EXPECT_EQ(stage.stateOf("Boy") + stage.stateOf("Girl"), "sadsad");
    EXPECT_EQ(stage.alphaOf("Girl/Bubble"), 1);
    stage.at(1);
    stage.find<ShowPopUp>().Smile();
    // The smile began at 1 and lasts until about 3. Holding at 2.9 shows that nothing left over
    // from Sad cuts it short.
    stage.at(2.9F);
    EXPECT_EQ(stage.stateOf("Boy") + stage.stateOf("Girl"), "smilesmile");
    EXPECT_EQ(stage.alphaOf("Girl/Bubble"), 0);
    stage.at(3.1F);
    EXPECT_EQ(stage.stateOf("Boy"), "none");
}

TEST(Sub, AppearsAnimatesItsTextAndShrinksAway) {
    Stage stage("{name: Sub, scale: 0, Sub: {}, children: [{name: Text, Label: {}, TextEffect: {}}]}");
    stage.find<Sub>().call("Listen");
    // Checked before any time passes, so call itself must have started the text effect.
    EXPECT_TRUE(stage.find<TextEffect>().isPlaying());
    stage.at(3.7F);
    EXPECT_EQ(stage.textOf("Text"), "Listen");
    EXPECT_EQ(stage.scaleOf("Sub"), 1);
    stage.at(4.3F);
    EXPECT_EQ(stage.scaleOf("Sub"), 0);
}

TEST(Captions, ATrimmedCaptionEndsBeforeItsFirstFullStop) {
    Stage stage("{name: Text, Label: {}, Replay: {txtContent: .}, fixContent: {fixText: .}}");
    // The cut comes at the first full stop wherever it is, even inside a number: "3.5 apples"
    // gives "3". The element type is deduced from the first entry, which is why it alone names
    // std::pair.
    for (const auto& [given, shown] : {std::pair{"Hello. World.", "Hello"}, {"3.5 apples", "3"}, {"cat", "cat"}}) {
        stage.find<Replay>().setcontentText(given);
        stage.child.frames();
        EXPECT_EQ(stage.textOf("Text"), shown);
    }
}

TEST(ShowPopUp, AGroupedBubbleHidesAsAWholeAndALoneSpeakerSaysNothing) {
    Stage stage(R"({name: Boy, @figure, ShowPopUp: {speaks: [.]}, Speak: {anim: ., popup: Bubble, textContent: Text},
                    children: [{name: Bubble, CanvasGroup: {}, children: [{name: Text, Label: {}}]}]})");
    auto& dialogue = stage.find<ShowPopUp>();
    dialogue.PlayGame(0, "Hello", "Goodbye");
    EXPECT_EQ(stage.textOf("Text"), "");
    dialogue.Smile();
    // With a CanvasGroup on the popup the fade goes to the group's alpha, which covers the Text
    // below it.
    EXPECT_EQ(stage.find<CanvasGroup>().alpha, 0);
    dialogue.Normal();
    EXPECT_EQ(stage.stateOf("Boy"), "none");
}

} // namespace
} // namespace lessons
