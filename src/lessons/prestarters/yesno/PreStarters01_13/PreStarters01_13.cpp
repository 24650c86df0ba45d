#include "core/widgets/pictureViews.h"
#include "effects/boards/card/popBoards.h"
#include "effects/views/contentViews.h"
#include "lessons/prestarters/yesno/PreStarters01_13/TruckMoveTo.h"
#include "templates/yesno/YesNoLesson.h"

namespace lessons::prestarters13 {
namespace {

constexpr YesNoSettings kSettings{
    .beforeInput = {},
    .beforeFirstRepeat = {.timeDelays = 1},
    .betweenRepeats = {.timeDelays = 1},
    .afterWrongAnswer = {config::Delay},
    .beforeNextQuestion = {.timeDelays = 1},
    .beforeFinish = {.timeDelays = 1},
};

} // namespace

/// A truck drives past while the child answers, and takes on a load for every item that is answered or shown. The child
/// may answer at once, before the question is read out; a repeated prompt is the question itself.
class PreStarters01_13 final : public YesNoLesson {
public:
    PreStarters01_13() : YesNoLesson(kSettings) {}

private:
    /// It reveals every answer that it gives up on.
    void onCreate() override {
        NextWhenFail = false;
        YesNoLesson::onCreate();
    }

    void showQuestion(int q) override {
        ask({wordLists.contents[q], wordLists.contentAnswer[q]}, q, TIMEDELAY);
        tell(&sceneView::begin);
        tell(&ViewContents::clear);
        tell(&TruckMoveTo::Resume);
    }

    Sound promptClip(int q) const override { return _soundManager->contentBegins[q]; }

    void playRightAnswer(int q) override {
        tell(&ViewContents::ViewToContent, q);
        steps()
            .wait(TIMEDELAY / 2 + TIMEDELAY / 3)
            .then([this, q] {
                flyAnswer(q);
                showPicture(q);
                tell(&TruckMoveTo::Pause);
            })
            .wait(TIMEDELAY / 3)
            .then([this, q] { tell(&TruckMoveTo::ViewItem, q); })
            .wait(config::CHANGE - TIMEDELAY / 3)
            .then([this] { changeScene(); });
    }

    void revealAnswer(int q) override {
        tell(&ViewContents::ViewToContent, q);
        tell(&TruckMoveTo::ViewItem, q);
        steps()
            .wait(TIMEDELAY / 3)
            .then([this, q] {
                flyAnswer(slotOfAnswer(q));
                showPicture(q);
            })
            .wait(config::CHANGE)
            .then([this] { changeScene(); });
    }

    /// For two `TIMEDELAY`s.
    void showPicture(int q) {
        tell(&sceneView::Play, q);
        after(2 * TIMEDELAY, [this] { tell(&sceneView::begin); });
    }

    void showResults(const List<int>& ListEnds) override {
        handTo<SceneEnds>(ListEnds, wordLists.contents, wordLists.contentAnswer);
    }
};

ENGINE_COMPONENT(PreStarters01_13, "PreStarters01_13");

} // namespace lessons::prestarters13
