/*
 * Runs a minimal game on top of QuizGame to check which rounds are played, which items are asked
 * for and whose voice is used. The test fills the parsed document and the matching list of clips
 * in GameManager, then adds the game to a node. Its rounds run through to the end menu, and the
 * notes it took are compared at the end.
 */
#include "minigames/quiz/QuizSupport.h"

namespace lessons {
namespace {

/// Plays every round at once, and notes what it would have asked for.
class Asker final : public QuizGame {
public:
    Asker() : QuizGame({.roundPerWave = true, .needsRightAnswer = true, .stars = 2}) {}

    List<std::string> asked;

private:
    // Plays one round. The right items must be collected before target() is read, and
    // countTarget() returns true once the last of them is counted, which ends the loop. The body
    // runs before that check, so a round needs at least one right item.
    Routine LoadWave() override {
        collectRightItems();
        do {
            asked.push_back(target().TextItem + " as " + target().AudioItem.name());
            co_await PlaySoundCallback(target().AudioItem);
        } while (!countTarget());
        nextRound();
    }
};

TEST(QuizGame, AsksForTheRightItemsOfEachPlayableWaveInTheVoiceThatTheQuestionChooses) {
    Playtest child = Playtest::fixture("- {use: theme/quiz/player}");
    GameManager::I->JsonGameThenParse = JsonGame::parse(R"({"IsEnglish": true, "Waves": [
        {"Questions": [{"Answers": [{"TextAns": "cat", "Value": true}, {"TextAns": "dog"}, {"TextAns": "hen", "Value": true}]}]},
        {},
        {"Questions": [{"Answers": [{"TextAns": "pig"}]}]},
        {"Questions": [{"TrueOrFalse": true, "Answers": [{"TextAns": "cow", "Value": true}]}]}]})");
    const auto voice = [](std::string name) { return Sound::fromSamples(name, std::vector<float>(800), 8000); };
    // ListWaves mirrors the document wave by wave, question by question. The empty second wave
    // gets an entry as well, so that equal indices keep meaning the same round.
    for (const Wave& wave : GameManager::I->JsonGameThenParse.Waves) {
        auto& questions = GameManager::I->ListWaves.emplace_back().Questions;
        for (const Question& question : wave.Questions) {
            questions.emplace_back().AudioQues = voice("question");
            for (const Answer& answer : question.Answers) {
                questions.back().Answers.push_back({.AudioAns = voice(answer.TextAns)});
            }
        }
    }
    child.expectError("round 2 is skipped: it has no question");
    child.expectError("round 3 is skipped: it has no right answer");

    const Asker& game = Node::create("Game").add<Asker>();
    EXPECT_EQ(starsAtTheEnd(child, "Good job!"), 2);
    // TrueOrFalse makes the cow round use the question's clip, while the first round uses each
    // answer's own. The dog is absent because it is not a right answer.
    EXPECT_THAT(game.asked, testing::ElementsAre("cat as cat", "hen as hen", "cow as question"));
}

} // namespace
} // namespace lessons
