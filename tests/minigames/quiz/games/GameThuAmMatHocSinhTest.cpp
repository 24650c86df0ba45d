/*
 * Plays a runner game whose eggs give the letters of a word, which is then spoken into the
 * microphone for stars. The helpers time the jumps, collect a word and record one answer, and the
 * tests combine them. Some run without any microphone, some with a scripted capture that supplies
 * text, camera or sound, and one has the real recogniser listen to the lesson's own voices. The
 * scoring rules are also checked on their own with a table.
 */
#include "minigames/quiz/games/runner/GameThuAmMatHocSinh.h"

#include "engine/assets/SoundData.h"
#include "minigames/quiz/QuizSupport.h"
#include "minigames/quiz/games/runner/speechScore.h"
#include "support/ScriptedCapture.h"

namespace lessons {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr Vec2 kAnywhere{667, 300};

// Joins the letters in the order the scene gives them. The gap in "A BUS" is part of the result.
std::string lettersCollected() {
    std::string letters;
    for (const Ref<Node>& letter : scenes().findNodes("Letter")) {
        letters += letter->get<Label>()->text();
    }
    return letters;
}

/// Taps when the log with the whole egg is that far away.
void jumpAt(Playtest& child, float distance) {
    child.until([&] {
        const List<Ref<Node>> eggs = scenes().findTagged("Trung");
        // The tagged egg hangs on the log, so its parent gives the position to measure from. The
        // next log may not be there yet, and the wait then goes on.
        return !eggs.empty() && eggs[0]->parent()->position().x - child.node("Runner").position().x < distance;
    });
    child.tap(kAnywhere);
}

void collectWord(Playtest& child) {
    // One jump from a distance of 5 takes one egg, so this runs once per egg until the speaking
    // part opens. A jump that brings no star within 2 s fails the test.
    while (!child.sees("Speaking")) {
        jumpAt(child, 5);
        child.until("sound star", 2);
    }
    child.wait(1.1F);
}

/// Records, with `whileRecording` done in the middle of it, and gives the stars that are lit.
int speak(Playtest& child, const std::function<void()>& whileRecording = {}) {
    child.tap("microphone");
    const float start = child.now();
    if (whileRecording) {
        whileRecording();
    }
    child.until([&] { return !child.sees("RecordingPopup"); });
    // The recording lasts 4 s whatever is done during it. The stars are counted 1.9 s after it
    // closes, just before the speaking part goes away, which must have happened 0.2 s later.
    EXPECT_NEAR(child.now() - start, 4, 0.04);
    child.wait(1.9F);
    EXPECT_FALSE(child.canTap("microphone"));
    const int stars = child.sees("Star1") + child.sees("Star2") + child.sees("Star3");
    child.wait(0.2F);
    EXPECT_FALSE(child.sees("Speaking"));
    return stars;
}

TEST(GameThuAmMatHocSinh, WithNoMicrophoneOrCameraItIsPlayedToThreeStars) {
    Playtest child = Playtest::quiz(9);
    child.until("sound playtime", 0.1F);
    EXPECT_TRUE(child.sees("MascotFace"));
    for (const char* word : {"DOG", "FISH", "A BUS"}) {
        collectWord(child);
        EXPECT_EQ(lettersCollected(), word);
        EXPECT_EQ(scenes().findNodes("Letter").back()->position().x,
                  scenes().findNodes("Landing").back()->position().x);
        EXPECT_TRUE(child.seesText("I can't hear you"));
        EXPECT_FALSE(child.sees("Obstacle"));
        // One star is the least given, and the final result is three stars all the same, as it
        // does not depend on the speech.
        EXPECT_EQ(speak(child), 1);
    }
    EXPECT_EQ(starsAtTheEnd(child), 3);
    EXPECT_FALSE(child.heard("hit"));
    EXPECT_THAT(child.hostCalls(), testing::IsEmpty());
}

TEST(GameThuAmMatHocSinh, ABumpHaltsTheSceneryAndTheObstacleComesAgain) {
    Playtest child = Playtest::quiz(9);
    // A reference, so it follows the live offset, while the value taken at the bump is a copy to
    // compare with.
    const Vec2& scenery = child.get<ScrollingPicture>("BG").offset;
    child.until("sound hit");
    const float halted = scenery.x;
    // The scenery moves by one sixth per second: a bump 3 s after the start would find it at 0.5.
    EXPECT_NEAR(halted, (child.now() - child.timeOf("sound playtime")) / 6, 0.02);
    child.wait(0.8F);
    EXPECT_EQ(scenery.x, halted);
    EXPECT_GT(child.node("Obstacle").position().x, -2);
    child.until("sound hit", 6);
    EXPECT_GT(scenery.x, halted);
    EXPECT_NEAR(child.node("Runner").position().x, -5, 0.05);

    child.tap(kAnywhere);
    child.wait(0.5F);
    child.tap(kAnywhere);
    EXPECT_LT(child.get<Body>("Runner").velocity.y, 4) << "no second jump in the air";
}

TEST(GameThuAmMatHocSinh, AMissedEggIsReplacedAndAnEggMetTwiceCountsOnce) {
    Playtest child = Playtest::quiz(9);
    // From 8.4 away the jump comes too early to reach the egg, and the obstacle passes without
    // giving a letter.
    jumpAt(child, 8.4F);
    child.until([] { return !scenes().findNode("Obstacle"); }, 4);
    EXPECT_EQ(lettersCollected(), "");

    jumpAt(child, 5);
    child.until("sound star", 2);
    Node& obstacle = child.node("Obstacle");
    child.wait(0.2F);
    // Shifts the whole obstacle by the gap between the egg and a point 1 above the runner, which
    // brings the egg back onto the runner for a second meeting.
    obstacle.setPosition(obstacle.position() + child.node("Runner").position() + Vec3(0, 1, 0) -
                         child.node("Egg").position());
    child.wait(0.5F);
    EXPECT_EQ(lettersCollected(), "D");
}

TEST(GameThuAmMatHocSinh, StarsFollowWhatWasHeardInThisRecordingAndItIsNeverShownOrLogged) {
    // Declared before the game, and so destroyed after it, because the game's services and log
    // callback refer to both.
    ScriptedCapture capture;
    std::vector<std::string> log;
    Playtest child = Playtest::quiz(9, {.adjustServices = [&](auto& services) { capture.installAll(services); },
                                        .onLog = [&](std::string_view line) { log.emplace_back(line); }});
    collectWord(child);
    EXPECT_FALSE(child.sees("DeafNotice"));
    child.tap("speaker");
    child.until("sound dog", 0.1F);
    EXPECT_GT(child.get<Image>("VoiceRing").fillAmount, 0.9F);
    // The text arrives while recording, so it belongs to this answer: "frog" for "dog" is close
    // enough for two stars.
    EXPECT_EQ(speak(child, [&] { capture.results = {{"frog"}}; }), 2);
    EXPECT_TRUE(child.heard("start"));

    // These are set before the recording begins and must not be used for it, though the first is
    // the very word asked for.
    capture.results = {{"fish", true}, {"fishy", true}};
    collectWord(child);
    EXPECT_EQ(speak(child), 1) << "silence is not scored with older text";
    collectWord(child);
    // The later result replaces the earlier one, so the full "a bus" is what gets scored.
    EXPECT_EQ(speak(child, [&] { capture.results = {{"a"}, {"a bus"}}; }), 3);
    EXPECT_EQ(starsAtTheEnd(child), 3) << "whatever was said on the way";
    // The words searched for are not among the words of the lesson, so finding one could only come
    // from what was heard.
    EXPECT_THAT(log, Not(Contains(HasSubstr("fishy"))));
    EXPECT_THAT(child.trace(), Not(HasSubstr("frog")));
}

TEST(GameThuAmMatHocSinh, TheFrontCameraIsAMirrorAndStopsWithTheSceneAsTheMicrophoneDoes) {
    ScriptedCapture capture;
    Playtest child = Playtest::quiz(9, {.adjustServices = [&](auto& services) { capture.installAll(services); }});
    child.frames(2);
    EXPECT_EQ(capture.runningCamera, "front");
    EXPECT_FALSE(child.sees("MascotFace"));
    const platform::TemporaryFolder folder;
    child.shot(folder.path() + "/stage.png");
    const platform::Picture stage = platform::decodePicture(*platform::openFolder(folder.path())->read("stage.png"));
    // The left of the picture on screen shows what was filmed on the right, and the other way
    // round, as in a mirror.
    EXPECT_EQ(stage.at(1180, 110), ScriptedCapture::kFilmedRight);
    EXPECT_EQ(stage.at(1265, 110), ScriptedCapture::kFilmedLeft);

    collectWord(child);
    child.tap("microphone");
    EXPECT_EQ(capture.openMicrophones, 1);
    // Leaves in the middle of a recording, so both devices have to be closed by the change of
    // scene.
    child.call("LoadGame", "2");
    EXPECT_EQ(capture.openMicrophones, 0);
    EXPECT_EQ(capture.runningCamera, "");
}

/// The voice of one of the sample's questions, once it is decoded on another thread.
const platform::Sound& voiceOf(Playtest& child, int question) {
    SoundData& clip = *GameManager::I->ListWaves[0].Questions[question].AudioQues.data();
    // The samples are null until the other thread has finished, so reading them without this wait
    // would follow a null pointer.
    child.until([&] { return clip.samples() != nullptr; });
    return *clip.samples();
}

/// Half a second of hiss, then the voice in that hiss, as a microphone gives it.
std::vector<float> spoken(const platform::Sound& voice) {
    // Four seconds, as long as a recording. The voice begins after half a second, so it may last
    // 3.5 s at most before the checked access throws.
    std::vector<float> samples(4 * platform::kSpeechSampleRate);
    for (float& sample : samples) {
        sample = randomFloat(-0.003F, 0.003F);
    }
    const auto rate = static_cast<std::size_t>(voice.info.sampleRate);
    // Picks the nearest earlier frame for each output sample. The division comes before the
    // multiplication by channels, so the index stays on the first channel: for a stereo voice at
    // twice the speech rate, sample 10 takes frame 20, which is value 40.
    for (std::size_t i = 0; i * rate / platform::kSpeechSampleRate < voice.info.frames; ++i) {
        samples.at(platform::kSpeechSampleRate / 2 + i) +=
            voice.samples[i * rate / platform::kSpeechSampleRate * voice.info.channels];
    }
    return samples;
}

TEST(GameThuAmMatHocSinh, TheRealRecogniserGivesThreeStarsForTheRightWordAndFewerForAnother) {
    ScriptedCapture capture;
    Playtest child =
        Playtest::quiz(9, {.adjustServices = [&](auto& services) { capture.installMicrophone(services); }});
    // The argument is the question whose voice is played, not the one asked. The game itself goes
    // on from word to word, so saying question 0 twice is right the first time and wrong the
    // second.
    const auto starsForSaying = [&](int question) {
        collectWord(child);
        const platform::Sound& voice = voiceOf(child, question);
        return speak(child, [&] { capture.sound = spoken(voice); });
    };
    EXPECT_EQ(starsForSaying(0), 3) << "dog for dog";
    EXPECT_EQ(starsForSaying(0), 1) << "dog for fish";
    EXPECT_EQ(starsForSaying(2), 3) << "a bus for a bus";
}

TEST(SpeechScore, WordsAndSentences) {
    struct Case {
        const char* expected;
        const char* heard;
        int score;
        int stars;
    };
    const Playtest world;
    // A score of -1 stands for any from 90 to 100. In sentences, words are counted: "i like" has
    // two of three and gives 66, while "like like" gives 33, as a repeated word counts once.
    for (const auto& [expected, heard, score, stars] : std::initializer_list<Case>{
             {"cat", "Cat", 100, 3},
             {"Cat", "cat", 100, 3},
             {"cat", "cap", 85, 3},
             {"cat", "cow", 70, 2},
             {"cat", "bat", 66, 2},
             {"cat", "act", -1, 3},
             {"cat", "cats", -1, 3},
             {"cat", "dog", 0, 1},
             {"cat", "", 0, 1},
             {"book", "ooo", 50, 1},
             {"a", "an", 70, 2},
             {"colour", "color", 100, 3},
             {"I like apples", "i like apples", 100, 3},
             {"I like apples", "i like", 66, 2},
             {"I like apples", "like like", 33, 1},
             {"I  see", "", 0, 1},
         }) {
        SCOPED_TRACE(concat(heard, " for ", expected));
        // Every case gets the same accepted spellings, which is why "color" is worth 100 for
        // "colour". The closing bar leaves an empty alternative, and hearing nothing must still
        // score 0.
        const Question asked{.TextQues = expected, .Answers = {{.TextAns = "Colour|Color|"}}};
        // A space in the expected text selects the scoring by words, otherwise a single word is
        // compared.
        const bool isSentence = asked.TextQues.find(' ') != std::string::npos;
        const int scored = (isSentence ? speechScore::tinhDiemCau : speechScore::tinhDiemTu)(heard, asked);
        EXPECT_GE(scored, score < 0 ? 90 : score);
        EXPECT_LE(scored, score < 0 ? 100 : score);
        EXPECT_EQ(speechScore::starsFor(heard, asked), stars);
    }
}

} // namespace
} // namespace lessons
