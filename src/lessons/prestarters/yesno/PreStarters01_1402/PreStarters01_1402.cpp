#include "core/events/EventManager.h"
#include "core/events/ZQKEvent.h"
#include "core/widgets/pictureViews.h"
#include "effects/boards/card/StandFinish.h"
#include "effects/boards/card/popBoards.h"
#include "effects/glows/lines.h"
#include "effects/views/contentViews.h"
#include "engine/scene/Scenes.h"
#include "templates/yesno/YesNoLesson.h"

namespace lessons::prestarters1402 {
namespace {

constexpr YesNoSettings kSettings{
    .afterWrongAnswer = {config::Delay},
    .afterSilentGiveUp = {config::CHANGE},
    .beforeNextQuestion = {2 * config::CHANGE},
    .beforeFinish = {config::CHANGE},
};
constexpr float kRevealedSentenceSeconds = 2;
/// The figure that speaks while the repeat button replays the answer.
constexpr const char* kRepeatFigure = "readsound";

} // namespace

/// Two children talk about a picture: one asks, the other starts a reply, and the child taps the button that answers.
/// The answer flies to its place and the reply is given in full. A repeat button says the reply again.
class PreStarters01_1402 final : public YesNoLesson {
public:
    static void describe(Schema& schema) { describeWithPopup(schema); }

    PreStarters01_1402() : YesNoLesson(kSettings) {}

    void setZQKEvent() override {
        YesNoLesson::setZQKEvent();
        hear(ZQKEvent::SOUNDREPEAT, [this] { repeatSounds(); });
    }

    void checkScene(int stt) override {
        YesNoLesson::checkScene(stt);
        if (const Ref<Node> figure = scenes().findNode(kRepeatFigure)) {
            soundPlay = figure->get<Animator>();
        }
    }

private:
    void startBegin() override {
        YesNoLesson::startBegin();
        keepPrompting();
    }

    /// Runs on a clock of its own from the start, question or none, and is never stopped.
    void keepPrompting() {
        if (loopSound && ZQKEvent::Gamelock && isQuestionOn()) {
            _soundManager->playbegin(question());
        }
        control->LoopSound();
        after(config::CHANGE, [this] { keepPrompting(); });
    }
    void repeatPromptAfter(float /*seconds*/) override {}

    void showQuestion(int q) override {
        ask({wordLists.contents[q], wordLists.contentAnswer[q]}, q, TIMEDELAY, !loopSound);
        showPicturesOf(q);
    }

    void closeQuestion() override { tell(&ControlLineEffect::clear); }

    void playRightAnswer(int q) override {
        tell(&ViewContents::ViewToContent, q);
        steps()
            .wait(2 * config::Delay)
            .then([this, q] {
                flyAnswer(q);
                tell(&sceneView::Play, q);
            })
            .wait(config::Delay)
            .then([this, q] {
                showSentence(q);
                tell(&sceneView::begin);
            })
            .wait(config::CHANGE - config::Delay)
            .then([this] { changeScene(); });
    }

    // The sentence and the picture outlast `changeScene`, so they keep the question that they were given.
    void revealAnswer(int q) override {
        tell(&ViewContents::ViewToContent, q);
        steps()
            .wait(TIMEDELAY / 3)
            .then([this, q] {
                flyAnswer(slotOfAnswer(q));
                tell(&sceneView::Play, q);
            })
            .wait(kRevealedSentenceSeconds)
            .then([this, q] { showSentence(q); })
            .wait(2 * TIMEDELAY - kRevealedSentenceSeconds)
            .then([this] { tell(&sceneView::begin); });
        after(config::CHANGE, [this] { changeScene(); });
    }

    void showResults(const List<int>& ListEnds) override {
        handTo<SceneEndsPreStarts011402>(ListEnds, wordLists.contents, wordLists.contentAnswer);
        handTo<StandFinish>(ListEnds, wordLists.contents, wordLists.contentAnswer);
    }

    void showSentence(int q) { showResult({wordLists.contents[q], wordLists.fullContentAnswer[q]}); }

    /// Says the reply again, while there is a question to reply to.
    void repeatSounds() {
        if (!isQuestionOn()) {
            return;
        }
        _soundManager->SoundContentEnd(question());
        if (soundPlay) {
            soundPlay->play("speak");
            after(config::CHANGE, [this] {
                if (soundPlay) {
                    soundPlay->play("none");
                }
            });
        }
    }

    Ref<Animator> soundPlay; ///< Of the figure named "readsound", as the pages last showed it.
};

ENGINE_COMPONENT(PreStarters01_1402, "PreStarters01_1402");

} // namespace lessons::prestarters1402
