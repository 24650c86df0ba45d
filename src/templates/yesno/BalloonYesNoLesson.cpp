/*
 * Puts a statement that may be false to the child, and lets a balloon stage follow the answer when
 * it was. `_isCheck` carries that choice from `chooseStatement` through the reply, the notes and
 * `continueAfterAnswer`. In the stage, `onBalloon` passes bursts on to `CheckBallonBoom` until the
 * right balloon is hit or too many wrong ones are; `endBalloonStage` then shows the answer and
 * moves on. A true statement goes straight to the next scene.
 */
#include "templates/yesno/BalloonYesNoLesson.h"

#include "core/ShuffleArray.h"
#include "core/events/EventCheck.h"
#include "core/events/LearnEvent.h"
#include "core/events/ZQKEvent.h"
#include "core/feedback/CheckAndPopup.h"
#include "core/widgets/pictureViews.h"
#include "effects/balls/Ball.h"
#include "templates/yesno/gameBall.h"

namespace lessons {
namespace {
// Index in `control->txts` of the bubble that is hidden with a new statement and shown after the
// reply to a false one.
constexpr int kAnswerBubble = 2;
// As the board shows them.
constexpr const char* kTrueReply = "Yes, they are.";
constexpr const char* kFalseReply = "No, they aren't";
} // namespace

void BalloonYesNoLesson::describe(Schema& schema) {
    YesNoLesson::describe(schema);
    schema.optional("soundBegin", &BalloonYesNoLesson::soundBegin);
    schema.optional("soundEnd", &BalloonYesNoLesson::soundEnd);
}

void BalloonYesNoLesson::setZQKEvent() {
    ArcadeYesNoLesson::setZQKEvent();
    listen(LearnEvent::BALLONSBOOM, &BalloonYesNoLesson::onBalloon);
}

// Empty without `control`, so callers that use the result directly depend on `control` being set.
Ref<CheckAndPopup> BalloonYesNoLesson::popup() const {
    return control ? control->node().get<CheckAndPopup>() : Ref<CheckAndPopup>();
}

// Returns the index of the text to state: `q` itself for a true statement, another for a false
// one. With the texts "cat", "dog", "cat" and `q` 0, only 1 can make a false one. Where all the
// texts are alike there is no other to draw, and the statement stays true.
int BalloonYesNoLesson::chooseStatement(int q, const List<std::string>& texts) {
    control->txts[kAnswerBubble]->node().hide();
    _isCheck = false;
    if (ShuffleArray::randomBoolean()) {
        // Drawn within the other entries, which are fewer than the questions where texts repeat.
        const List<int> others = ShuffleArray::choinOneFromArry(texts[q], texts);
        if (!others.empty()) {
            _isCheck = true;
            return others[ShuffleArray::createList(others.count())[0]];
        }
    }
    return q;
}

void BalloonYesNoLesson::showQuestion(int q) {
    // Cleared before the choice, so that a question without `control` counts as true and opens no
    // balloon stage.
    _isCheck = false;
    if (control) {
        askStatement(q);
    }
    showPicture(q);
}

void BalloonYesNoLesson::showPicture(int q) {
    if (const auto pictures = get<sceneView>()) {
        pictures->begin();
        if (pictures->ViewBegin) {
            pictures->Play(q);
        }
    }
}

void BalloonYesNoLesson::sayPromptAgain(int q) {
    if (soundBegin) {
        _soundManager->playbegin(q);
    }
    if (soundEnd) {
        _soundManager->SoundContentEnd(q);
    }
}

// The reply and the stage are both timed from the flight. If the waits were 1, 2 and 5 seconds,
// the answer would fly at 1, the reply come at 3 and the next stage at 6.
void BalloonYesNoLesson::playRightAnswer(int q) {
    const float flight = secondsOf(pace_.toFlight);
    after(flight, [this, q] {
        flyAnswer(q);
        if (control) {
            after(secondsOf(pace_.toReply),
                  [this, q] { answerSteps(q, pace_.replyToSentence, pace_.replyToLastBubble); });
        }
    });
    after(flight + secondsOf(pace_.toStage), [this, q] { continueAfterAnswer(q); });
}

void BalloonYesNoLesson::revealAnswer(int q) {
    const float flight = secondsOf(pace_.revealToFlight);
    after(flight, [this, q] {
        flyAnswer(slotOfAnswer(q));
        if (control) {
            after(secondsOf(pace_.revealToReply),
                  [this, q] { answerSteps(q, pace_.revealedReplyToSentence, pace_.revealedReplyToLastBubble); });
        }
    });
    // Timed from the start of the reveal, not from the flight as in `playRightAnswer`: a wait of 5
    // seconds means 5, whatever `revealToFlight` is.
    after(secondsOf(pace_.revealToStage), [this, q] { continueAfterAnswer(q); });
}

// Both waits count from the spoken reply, so the bubble and the sentence may come in either order.
void BalloonYesNoLesson::answerSteps(int q, LessonWait toSentence, LessonWait toLastBubble) {
    sayReply(q);
    if (_isCheck) {
        after(secondsOf(toLastBubble), [this] { showAnswerBubble(); });
    }
    after(secondsOf(toSentence), [this, q] { showReply(q); });
}

// `spoken` is the index of the text that was stated, which for a false statement is not the
// question's own. `_isCheck` picks the reply that would be right.
void BalloonYesNoLesson::noteStatement(int spoken) {
    note(&wordFinish::contentsTwo, std::string(_isCheck ? kFalseReply : kTrueReply));
    if (soundBegin) {
        _soundManager->playbegin(spoken);
    }
    note(&wordFinish::sttSoundOne, spoken);
}

void BalloonYesNoLesson::noteAsked(const std::string& asked, int q) {
    note(&wordFinish::contentsOne, asked);
    note(&wordFinish::contentsThree, wordLists.fullContentAnswer[q]);
}

void BalloonYesNoLesson::showAnswerBubble() {
    control->txts[kAnswerBubble]->node().show();
}

void BalloonYesNoLesson::showReply(int q) {
    popup()->PlayWhenYes({wordLists.contents[q], yesNo, wordLists.fullContentAnswer[q]});
}

void BalloonYesNoLesson::continueAfterAnswer(int q) {
    if (_isCheck) {
        openBalloonStage(q);
    } else {
        changeScene();
    }
}

void BalloonYesNoLesson::openBalloonStage(int q) {
    // Set before the balloons start, since `onBalloon` drops the bursts that come while it is
    // false.
    stageOpen_ = true;
    tell(&gameBall::PlayGameBall, q);
}

// Shuts out further bursts through the flag and further taps through the lock, which is true while
// input is open.
void BalloonYesNoLesson::closeStage() {
    stageOpen_ = false;
    ZQKEvent::Gamelock = false;
}

void BalloonYesNoLesson::onBalloon(const Payload& payload) {
    if (stageOpen_) {
        if (const Ref<Node> balloon = payload.node()) {
            CheckBallonBoom(balloon);
        }
    }
}

// A balloon is judged by the text of its first child, which must equal the current name exactly.
void BalloonYesNoLesson::CheckBallonBoom(Ref<Node> balloon) {
    const int q = question();
    if (balloon->child(0).get<Label>()->text() == *EventCheck::CurrentName) {
        tell(&gameBall::StopBall);
        closeStage();
        failBalloon = 0;
        popup()->MoveToPopup(balloon);
        after(secondsOf(pace_.afterRightPop), [this, q] { endBalloonStage(q, false); });
        return;
    }
    control->NoPlayEvent();
    // The maximum is the number of wrong balloons forgiven: if it were 2, the third would end the
    // stage.
    if (++failBalloon > ZQKEvent::FAILBALOONMAX) {
        // Closed before the right balloon is burst from here, so that a burst event from it is not
        // judged as the child's.
        closeStage();
        const Ref<Node> right = get<gameBall>()->ballCurrent;
        right->get<Ball>()->Boom();
        popup()->MoveToPopup(right);
        after(secondsOf(pace_.afterBurst), [this, q] { endBalloonStage(q, true); });
    }
}

// The popup and the spoken ending come before the scene changes, which waits `config::CHANGE` to
// leave them time.
void BalloonYesNoLesson::endBalloonStage(int q, bool /*burst*/) {
    popup()->PlayWhenEnd({wordLists.contents[q], yesNo, wordLists.fullContentAnswer[q]});
    _soundManager->SoundContentEnd(q);
    tell(&gameBall::DeActiveBallons);
    after(config::CHANGE, [this] { changeScene(); });
}

void BalloonYesNoLesson::onEffectStar() {
    if (hasOwnReplies()) {
        _soundManager->SoundEffect(SoundMain::kStar);
    } else {
        YesNoLesson::onEffectStar();
    }
}

void BalloonYesNoLesson::onLateVerdict() {
    // A reply tapped again while the balloons wait: the tap closed the input, which the balloons need.
    if (stageOpen_) {
        ZQKEvent::Gamelock = true;
    }
}

wordFinish BalloonYesNoLesson::rightAnswersNoted() const {
    return rightTurnsOf(noted_, _checkResult);
}

} // namespace lessons
