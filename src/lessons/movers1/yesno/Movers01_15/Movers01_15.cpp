/*
 * Runs a lesson whose questions have two stages: a verdict on a sentence, then a choice between
 * two balloons. Showing a question tosses a coin into _isCheck, where true means that the sentence
 * is false; the reply, the picture's act, the right balloon and the closing sentence all follow
 * that one flag, so it must not change before the question ends. Once the reply is said and the
 * gapped line is up, continueToBalloons() opens the second stage, or ends the turn where there is
 * no reply board. The notes taken on the way feed the results.
 */
#include "core/ShuffleArray.h"
#include "core/events/EventCheck.h"
#include "core/events/ZQKEvent.h"
#include "core/feedback/CheckAndPopup.h"
#include "effects/balls/Ball.h"
#include "effects/boards/card/frameBoards.h"
#include "effects/marks/marks.h"
#include "lessons/movers1/yesno/Movers01_15/widgets.h"
#include "templates/yesno/BalloonYesNoLesson.h"

namespace lessons::movers0115 {
namespace {

constexpr YesNoSettings kSettings{
    .beforeFirstQuestion = {.timeDelays = 0.5F},
    .beforeInput = {.timePlays = 1},
    .beforeFirstRepeat = {.timeDelays = 3},
    .betweenRepeats = {2 * config::CHANGE},
    .afterWrongAnswer = {.timeDelays = 1},
    .afterSilentGiveUp = {config::CHANGE},
    .beforeNextQuestion = {config::CHANGE},
    .beforeFinish = {config::CHANGE},
};

constexpr float kActAfter = 4;        ///< From the picture's first showing until it acts.
constexpr float kAnswerLineAfter = 1; ///< Of a right reply, from the reply's clip.
constexpr float kWrongBalloonBurst = 2;
constexpr int kRightSlot = 0;
constexpr int kWrongSlot = 1;
constexpr int kAnswerBubble = 0;
constexpr const char* kRightGap = " ..... ";
constexpr const char* kRevealedGap = " ....... ";

} // namespace

/// Is the sentence true of what the picture does? The child taps "true" or "false", and then pops the one of two
/// balloons whose word fits what the picture showed.
class Movers01_15 final : public BalloonYesNoLesson {
public:
    static void describe(Schema& schema) {
        BalloonYesNoLesson::describe(schema);
        // The balloons fly into its bubble, and every question reaches them.
        schema.required("control", &Movers01_15::control);
    }

    Movers01_15() : BalloonYesNoLesson(kSettings, {}) {}

private:
    void showQuestion(int q) override {
        // Without a reply board no coin is tossed, and the sentence then counts as true.
        _isCheck = false;
        if (const auto replies = get<choinRandomTrueFalse>()) {
            _isCheck = ShuffleArray::randomBoolean();
            replies->play(q, _isCheck);
            // The noted text is also the name of the animator state that the picture will play, so
            // the results can act it again.
            note(&wordFinish::contentsTwo, std::string(_isCheck ? "false" : "true"));
        }
        note(&wordFinish::contentsOne, wordLists.contents[q]);
        if (const auto pictures = get<sceneViewStatic>()) {
            pictures->Play(q);
            // Sounds come in two runs of questionCount() each. With 10 questions, question 3
            // starts index 13 here, and index 3 when the picture acts.
            _soundManager->playbegin(q + questionCount());
            // The flag is captured by value, so the picture acts by the toss of its own question.
            after(kActAfter, [this, pictures, q, isFalse = _isCheck] {
                pictures->choin(isFalse, q);
                _soundManager->playbegin(q);
                popup()->PlayByStyle({wordLists.contents[q]});
            });
        }
    }

    void markRight(int /*q*/) override { moveMark(kRightSlot); }
    /// It breaks no heart.
    void markWrong() override { moveMark(kWrongSlot); }

    // The waits after the flash add up to CHANGE / 2: Delay, then 1 - Delay, then CHANGE / 2 - 1.
    // Changing kAnswerLineAfter therefore moves the answer line but not the start of the balloon
    // stage.
    void playRightAnswer(int q) override {
        steps()
            .wait(config::Delay + config::Delay)
            .then([this] { _soundManager->SoundEffect(SoundMain::kFlash); })
            .wait(config::Delay)
            .then([this, q] { sayReply(q); })
            .wait(kAnswerLineAfter - config::Delay)
            .then([this, q] { showAnswerLine(q, kRightGap); })
            .wait(config::CHANGE / 2 - kAnswerLineAfter)
            .then([this, q] { continueToBalloons(q); });
    }

    // Here the waits add up to CHANGE in all, because the last one subtracts those before it. An
    // added wait has to be subtracted there too, or the balloons come later.
    void revealAnswer(int q) override {
        steps()
            .wait(config::Delay)
            .then([this] { _soundManager->SoundEffect(SoundMain::kFlash); })
            .wait(config::Delay)
            .then([this, q] { sayReply(q); })
            .wait(config::MOVE)
            .then([this, q] { showAnswerLine(q, kRevealedGap); })
            .wait(config::CHANGE - 2 * config::Delay - config::MOVE)
            .then([this, q] { continueToBalloons(q); });
    }

    void sayReply(int /*q*/) override {
        if (const auto replies = get<choinRandomTrueFalse>()) {
            // Index 0 is the reply "true" and 1 is "false", the same order that the reply board
            // and the balloons use.
            const int reply = _isCheck ? 1 : 0;
            yesNo = replies->words[reply];
            replies->PlaySound(reply);
        }
    }

    void showAnswerLine(int q, const char* gap) {
        popup()->PlayByStyle({concat(wordLists.contentAnswer[q], gap, wordLists.fullContentAnswer[q])});
    }

    void continueToBalloons(int q) {
        if (get<choinRandomTrueFalse>()) {
            openBalloonStage(q);
        } else {
            changeScene();
        }
    }

    void openBalloonStage(int q) override {
        // The template's own opening runs first; only then are the balloons given their words and
        // the input opened.
        BalloonYesNoLesson::openBalloonStage(q);
        tell(&DoBall::PlayGameBall, q, _isCheck);
    }

    void CheckBallonBoom(Ref<Node> balloon) override {
        // The question is read once here, and the delayed steps below carry this number with them.
        const int q = question();
        tell(&CheckPos::PlayToTarget, balloon);
        closeStage();
        const Ref<DoBall> balloons = get<DoBall>();
        // PlayGameBall() copied CurrentName from the right balloon's label, so the texts match
        // exactly. The word decides, not which balloon was tapped.
        if (balloon->child(0).get<Label>()->text() == *EventCheck::CurrentName) {
            // The flight stops before the balloon is sent to the bubble, so that two movements do
            // not pull at it.
            balloons->StopBall();
            popup()->BeginMoveToPopup(balloon, kAnswerBubble);
            after(config::MOVE, [this, q] { endBalloonStage(q, false); });
            return;
        }
        control->NoPlayEvent();
        // After a wrong tap the right balloon bursts by itself and goes to the bubble, so the
        // stage ends with the right word either way.
        after(kWrongBalloonBurst, [this, q, right = balloons->ballCurrent] {
            right->get<Ball>()->Boom();
            popup()->BeginMoveToPopup(right, kAnswerBubble);
            after(config::CHANGE / 2, [this, q] { endBalloonStage(q, true); });
        });
    }

    void endBalloonStage(int q, bool burst) override {
        // A true sentence is repeated as it stands. A false one is rebuilt with the right word
        // between its two parts, for example "The cat is" + "black" + "now.".
        const std::string answer = _isCheck ? concat(wordLists.contentAnswer[q], " ", *EventCheck::CurrentName, " ",
                                                     wordLists.fullContentAnswer[q])
                                            : wordLists.contents[q];
        popup()->PlayByStyle({answer});
        note(&wordFinish::contentsThree, answer);
        after(TIMEDELAY / 2, [this] {
            popup()->PlayByStyle({" "});
            popup()->ReturnNone();
        });
        // The clip follows the same two runs as in showQuestion(). With 10 questions, question 3
        // takes clip 3 if the sentence was false and 13 if it was true.
        const int clip = _isCheck ? q : q + questionCount();
        _soundManager->SoundContentEnd(clip);
        note(&wordFinish::clips, _soundManager->contentEnds[clip]);
        tell(&DoBall::DeActiveBallons);
        after(burst ? TIMEDELAY / 2 : config::CHANGE, [this] { changeScene(); });
    }

    bool hasOwnReplies() const override { return static_cast<bool>(get<choinRandomTrueFalse>()); }

    void showResults(const List<int>& ListEnds) override {
        // Which way each picture acted, by content, for the cards to act it again.
        List<std::string> acted(questionCount());
        // The notes are in the order of asking, while the cards go by content. With _randoms 2, 0,
        // 1 and notes "true", "false", "true", acted becomes "false", "true", "true". The second
        // bound is needed because showQuestion() notes nothing here without a reply board.
        for (int turn = 0; turn < _randoms.count() && turn < noted().contentsTwo.count(); ++turn) {
            acted[_randoms[turn]] = noted().contentsTwo[turn];
        }
        handTo<StandFinishTVAcctivity>(ListEnds, acted, wordLists.fullContentAnswer, rightAnswersNoted());
    }
};

ENGINE_COMPONENT(Movers01_15, "Movers01_15");

} // namespace lessons::movers0115
