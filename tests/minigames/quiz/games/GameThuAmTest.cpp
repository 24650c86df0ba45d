/*
 * Plays a game in which words are shown and recorded one by one, and each recording then comes
 * back to be matched with its picture. Listening yields the list of words, and the same order is
 * used afterwards to choose among the cards. The tests run it without a microphone, with scripted
 * sound to tell the recordings apart, and with waves that cannot be played.
 */
#include "minigames/quiz/games/record/GameThuAm.h"

#include "engine/assets/SoundData.h"
#include "minigames/quiz/QuizSupport.h"
#include "support/ScriptedCapture.h"

namespace lessons {
namespace {

// The picture is the first child of each card, while the card behind it has an image of its own.
List<Ref<Image>> choices(Playtest& child) {
    List<Ref<Image>> pictures;
    for (const Ref<Node>& choice : child.node("Choices").children()) {
        pictures.push_back(choice->child(0).get<Image>());
    }
    return pictures;
}

// With `right` false it gives the first picture that is not the word. The result is empty when
// none fits.
Ref<Image> choiceOf(Playtest& child, std::string_view word, bool right = true) {
    const List<Ref<Image>> all = choices(child);
    const auto found =
        std::ranges::find_if(all, [&](const auto& each) { return (each->picture.name() == word) == right; });
    return found != all.end() ? *found : Ref<Image>();
}

/// Sits through one item, and gives its word.
std::string hearItem(Playtest& child) {
    child.until([&] { return child.sees("RecordingPopup"); });
    const std::string word = child.get<Image>("Shown").picture.name();
    EXPECT_EQ(child.sounds().back(), word);
    // Background music must pause while the microphone may be listening and resume once the popup
    // has gone.
    EXPECT_FALSE(SoundController::I->MusicSoundBg->isPlaying());
    child.wait(1);
    EXPECT_EQ(child.get<Image>("Shown").color.a, 1);
    // With the second already waited, the popup stays for 3 s in all.
    EXPECT_NEAR(child.until([&] { return !child.sees("RecordingPopup"); }), 2, 0.04);
    EXPECT_TRUE(SoundController::I->MusicSoundBg->isPlaying());
    return word;
}

TEST(GameThuAm, WithoutAMicrophoneBothWavesArePlayedToThreeStars) {
    Playtest child = Playtest::quiz(6);
    // Each pair holds the words to record and the pictures offered for each. Two and three words
    // make the five "yes" sounds counted at the end.
    for (const auto [items, offered] : {std::pair{2, 3}, std::pair{3, 4}}) {
        List<std::string> words;
        for (int i = 0; i < items; ++i) {
            words.push_back(hearItem(child));
        }
        for (const std::string& word : words) {
            child.until("sound recording");
            child.frames();
            EXPECT_EQ(choices(child).count(), offered);

            const Ref<Image> wrong = choiceOf(child, word, false);
            child.tap(wrong);
            child.until("sound no", 1);
            EXPECT_FALSE(child.canTap(wrong));
            // Half a second is enough for the picture and the card behind it to fade out fully.
            child.wait(0.55F);
            EXPECT_EQ(wrong->color.a, 0);
            EXPECT_EQ(wrong->node().parent()->get<Image>()->color.a, 0) << "a wrong choice leaves no empty card";

            child.tap(choiceOf(child, word));
            child.until(concat("sound ", word), 1);
            for (const Ref<Image>& choice : choices(child)) {
                EXPECT_FALSE(child.canTap(choice));
            }
        }
    }
    EXPECT_EQ(starsAtTheEnd(child), 3);
    EXPECT_EQ(child.countOf("sound yes"), 5);
    EXPECT_THAT(child.hostCalls(), testing::IsEmpty());
}

TEST(GameThuAm, EachRecordingComesBackInTurnAndLeavingClosesTheMicrophone) {
    ScriptedCapture capture;
    Playtest child = Playtest::quiz(6, {.adjustServices = [&](auto& services) { capture.installAll(services); }});
    // Each recording gets one constant level, which marks it when it is played back. Both values
    // are exact in binary, so the samples can be counted by equality.
    const std::array loudness{0.25F, 0.5F};
    List<std::string> words;
    for (const float level : loudness) {
        capture.sound.assign(44100, level);
        words.push_back(hearItem(child));
        EXPECT_EQ(capture.openMicrophones, 0);
    }
    for (int i = 0; i < words.count(); ++i) {
        child.until("sound recording");
        child.frames();
        const Sound played = SoundController::I->FxSound->clip;
        EXPECT_FLOAT_EQ(played.seconds(), 3);
        // The clip is 3 s long whatever the microphone delivered, so the count shows that every
        // sample given is there, and in the right recording.
        EXPECT_EQ(std::ranges::count(played.data()->samples()->samples, loudness.at(i)), 44100);
        child.tap(choiceOf(child, words[i]));
    }

    // The next wave opens the microphone again, which gives a recording to break off by leaving.
    child.until([&] { return capture.openMicrophones == 1; });
    child.call("LoadGame", "2");
    EXPECT_EQ(capture.openMicrophones, 0);
}

TEST(GameThuAm, WavesThatCannotBePlayedAreSkippedAndACountOfOneOffersOnlyTheRightPicture) {
    Playtest child;
    child.expectError("round 1 is skipped: it has no right answer");
    child.expectError("round 2 is skipped: its count \"few\" is no number");
    serveDocument(child, R"({"Ctype": 6, "Waves": [
        {"Questions": [{"TextQues": "2", "Answers": [{}]}]},
        {"Questions": [{"TextQues": "few", "Answers": [{"Value": true}]}]},
        {"Questions": [{"TextQues": "1", "Answers": [{}, {"Value": true}]}]}]})");
    child.launchQuiz(6);
    child.until("sound recording");
    child.frames();
    // The wave has two answers, but its count leaves room for one picture, and that must be the
    // right one or the wave could not be finished.
    ASSERT_EQ(choices(child).count(), 1);
    child.tap(choices(child)[0]);
    child.until([&] { return child.sees("GameOverMenu"); }, 1);
}

} // namespace
} // namespace lessons
