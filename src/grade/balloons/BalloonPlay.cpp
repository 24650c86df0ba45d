/*
 * Sets up a row of word balloons and plays the chain that follows a right press. `launch` leads
 * through `breakBall` and `showBay` to the subclass's `oncompleteBay`, about two seconds later.
 * The timed steps are called by the names registered in `describe`, and `currentActive` carries
 * the balloon from one step to the next.
 */
#include "grade/balloons/BalloonPlay.h"

#include "core/BrigeTween.h"
#include "grade/balloons/WordBalloon.h"
#include "grade/scaffold/stagecraft.h"

namespace lessons::grade {
namespace {

constexpr float kSwellSeconds = 0.5F;
constexpr float kBurstSeconds = 0.2F;
constexpr float kHoverSeconds = 0.3F;
constexpr float kFlightSeconds = 1;

} // namespace

void BalloonPlay::describe(Schema& schema) {
    PlayController::describe(schema);
    schema.required("mcBong", &BalloonPlay::mcBong);
    schema.optional("img", &BalloonPlay::img);
    schema.required("mcText", &BalloonPlay::mcText);
    schema.required("mcBay", &BalloonPlay::mcBay);
    schema.required("arrBong", &BalloonPlay::arrBong);
    schema.operation("breakBall", &BalloonPlay::breakBall);
    schema.operation("showBay", &BalloonPlay::showBay);
}

void BalloonPlay::prepareBalloons(const List<std::string>& words) {
    hideTick();
    mcBay->hide();
    mcBong->hide();
    hideAll(arrBong);
    for (int i = 0; i < arrBong.count(); ++i) {
        // `words` needs at least as many entries as there are balloons. The id is the position in
        // both lists, so a press can be traced back to its word.
        WordBalloon& balloon = *arrBong[i]->get<WordBalloon>();
        balloon.setText(words[i]);
        balloon.id = i;
    }
}

void BalloonPlay::activeBongBay(bool on) {
    activeItemClick(arrBong, on);
    if (on) {
        for (const Ref<Node>& balloon : arrBong) {
            balloon->get<WordBalloon>()->bongBay();
        }
    }
}

void BalloonPlay::launch(Button& balloon) {
    currentActive = balloon;
    WordBalloon& word = *balloon.get<WordBalloon>();
    mcBay->setLocalPosition(balloon.node().localPosition());
    labelOf(mcBay).setText(word.txt->text());
    // No second press may come in before the word has landed, since it would replace
    // `currentActive` and the text of `mcBay`. The subclass makes the balloons pressable again.
    activeBongBay(false);
    word.playBong();
    performAfter("breakBall", kSwellSeconds);
}

void BalloonPlay::breakBall() {
    soundManager->playEff(S_BREAK_BALL);
    performAfter("showBay", kBurstSeconds);
}

void BalloonPlay::showBay() {
    currentActive->node().hide();
    mcBay->show();
    BrigeTween::moveLocal(mcBay, landing_, kFlightSeconds).after(kHoverSeconds).then(this, [this] {
        mcBay->hide();
        oncompleteBay();
    });
}

} // namespace lessons::grade
