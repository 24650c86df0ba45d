/*
 * Plays a fill-the-gap quiz through Playtest, tapping nodes by name and checking which sounds and
 * host calls follow, and when. The fixture works out the answer from the sentence on screen, so
 * the tests hold for whatever order the sentences come in. missingWord() also keeps a test in step
 * with the game: it waits for a round to open, so choose() and miss() come after it. One test
 * leaves the quiz alone and drives the sound manager directly.
 */
#include "minigames/panels/GameGui.h"
#include "minigames/sentencequiz/SoundManagerVorn.h"
#include "support/Playtest.h"

#include <map>

namespace lessons {
namespace {

using namespace testing;

class SentenceQuiz : public Test {
protected:
    void start() {
        child.wait(0.5F);
        child.tap("start");
    }
    /// Waits for the next sentence, and returns the word that it lacks.
    std::string missingWord() {
        // Keyed by the sentence with its last word left off. An unlisted sentence makes at()
        // throw, which ends the test rather than letting it tap a wrong word.
        static const std::map<std::string, std::string> kWords{
            {"The rabbit eats a", "carrot"}, {"The monkey eats a", "banana"},  {"The dog has a", "bone"},
            {"The cat drinks", "milk"},      {"The bee likes the", "flower"},  {"The mouse eats", "cheese"},
            {"The duck has an", "egg"},      {"The seal plays with a", "ball"}};
        // The blank still shows the last answer after a round, so it is read only once the words
        // can be tapped.
        child.until([&] { return child.canTap("Words/egg"); });
        EXPECT_EQ(child.textOf("Blank"), "_______");
        return kWords.at(child.textOf("Sentence/Text"));
    }
    void choose(const std::string& word) { child.tap("Words/" + word); }
    // Sure to be wrong: egg for seven of the answers, and ball when egg itself is right.
    void miss(const std::string& word) { choose(word == "egg" ? "ball" : "egg"); }

    Playtest child{"gamesst1_FinishTheSentence"};
};

TEST_F(SentenceQuiz, EveryWordIsAskedOnceAndThenTheHostIsTold) {
    start();
    // start() has tapped once already, so the counts below must also hold after a second tap.
    child.tap("start");
    List<std::string> asked;
    for (int lesson = 0; lesson < 8; ++lesson) {
        const std::string word = asked.emplace_back(missingWord());
        // This one miss must leave the round open for the right word, and it is the single fail
        // counted at the end.
        if (lesson == 1) {
            miss(word);
        }
        choose(word);
        EXPECT_FALSE(child.canTap("Words/" + word));
        // All eight sentences begin with "The ", so this prefix catches the spoken sentence,
        // whichever it is.
        child.until("sound The ");
        EXPECT_THAT(child.sounds().back(), HasSubstr(word));
        EXPECT_NEAR(child.now() - child.timeOf("sound " + word), 1.5, 0.05);
        EXPECT_EQ(child.textOf("Blank"), word);
    }
    EXPECT_THAT(asked, UnorderedElementsAre("carrot", "banana", "bone", "milk", "flower", "cheese", "egg", "ball"));
    EXPECT_NEAR(child.until("host IDFinish"), 3.5, 0.05);
    // A long wait after the finish, so that a second call to the host would show up in the list.
    child.wait(10);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
    EXPECT_EQ(child.countOf("sound fail"), 1);
    EXPECT_TRUE(child.seesText("Well done!"));
}

TEST_F(SentenceQuiz, AfterTwoMissesTheRightWordFliesInAndIsSpoken) {
    start();
    child.until("sound move");
    const float began = child.now();
    const std::string word = missingWord();
    // 2.9 seconds pass from the first move sound: 0.3 for each of the 8 words, then 0.5.
    EXPECT_NEAR(child.now() - began, 0.3 * 8 + 0.5, 0.1);

    miss(word);
    miss(word);
    child.until("sound combo");
    EXPECT_EQ(child.countOf("sound fail"), 2);
    EXPECT_NEAR(child.timeOf("sound " + word) - child.timeOf("sound fail"), 1.5, 0.05);
    EXPECT_EQ(child.textOf("FlyingWord"), word);
    // missingWord() waits for another round, so this also shows that the quiz goes on without a
    // right tap.
    EXPECT_NE(missingWord(), word);
}

TEST_F(SentenceQuiz, TheHelpIsSpokenUnlessTheSoundIsOffAndTheMusicNeedsBothSwitches) {
    const AudioChannel& music = child.get<AudioChannel>("Tune");
    child.wait(0.5F);
    child.tap("help");
    EXPECT_TRUE(child.seesText("tap the word that is missing"));
    child.tap("back");

    child.tap("sound");
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(child.get<Image>("sound").picture.name(), "round-sound-off");
    child.tap("help");
    EXPECT_EQ(child.countOf("sound instruction"), 1);

    // Music goes off while sound is off too. Turning sound on again is then not enough, and only
    // the second tap on music brings the tune back.
    child.tap("music");
    child.tap("sound");
    EXPECT_FALSE(music.isPlaying());
    EXPECT_TRUE(child.heard("Button"));
    child.tap("music");
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(SentenceQuiz, ClipsAreFoundByNameInEitherListAndPlayOnThatListsChannel) {
    SoundManagerVorn& sounds = *SoundManagerVorn::instance;
    sounds.PlayEffectSound("milk");
    sounds.PlayGameplaySound("fail");
    sounds.PlayEffectSound("nothing");
    sounds.PlaySpeechSound("The cat drinks milk.");
    // The list that holds the clip picks the channel, not the method called: milk, asked for as an
    // effect, lands on the gameplay channel. The unknown name leaves both clips as they were.
    EXPECT_EQ(sounds.GameplaySoundSource->clip.name(), "milk");
    EXPECT_EQ(sounds.EffectSoundSource->clip.name(), "fail");
    EXPECT_TRUE(sounds.SpeechSoundSource->isPlaying());

    sounds.PauseBackgroundSound(true);
    EXPECT_FALSE(sounds.BackgroundSoundSource->isPlaying());
    sounds.PlayBackgroundSound("meadow");
    EXPECT_TRUE(sounds.BackgroundSoundSource->isPlaying());

    child.expectError("Out of list suggestion");
    sounds.playSuggestion(8);
}

TEST_F(SentenceQuiz, ItsPanelsDoNotStayOverTheNextLesson) {
    start();
    // Waits until a round is open, so the quiz is really in play when the next lesson replaces it.
    missingWord();
    child.launch("gamespre_Animals");
    EXPECT_FALSE(GameGui::instance());
    EXPECT_FALSE(child.sees("Lessons"));
}

} // namespace
} // namespace lessons
