/*
 * Drives the show with named timers that all work from `_count`. `Tween` schedules the advances
 * still to come, `TimelineRun` makes one of them, and `checkControl` sets the buttons and, on the
 * last slide, the timer for `finish`. A button or a slide's event that changes the timing cancels
 * all pending timers first and then schedules anew from `_count`. Pausing sets the game clock's
 * time scale to 0 and leaves the timers as they are.
 */
#include "vocabulary/slides/Main.h"

#include "core/events/EventManager.h"
#include "core/nodeLists.h"
#include "core/sound/PauseGame.h"
#include "effects/scenery/sceneControls.h"
#include "vocabulary/slides/VocabsTween.h"

namespace lessons {

namespace {
// Indices into `btns`, so the authored list must keep this order.
enum ButtonIndex { kStart, kPrevious, kNext, kPause, kContinue };
} // namespace

ENGINE_COMPONENT(Main, "Main");

void Main::describe(Schema& schema) {
    schema.rank(Rank::Controller);
    schema.required("scenes", &Main::scenes);
    schema.required("begin", &Main::begin);
    schema.required("timeLines", &Main::timeLines);
    schema.required("btns", &Main::btns);
    schema.operation("Play", &Main::Play);
    schema.operation("Next", &Main::Next);
    schema.operation("Prev", &Main::Prev);
    schema.operation("Pause", &Main::Pause);
    schema.operation("Continue", &Main::Continue);
    schema.operation("TimelineRun", &Main::TimelineRun);
    schema.operation("BeginNext", &Main::BeginNext);
    schema.operation("finish", &Main::finish);
}

void Main::onStart() {
    hideAll(scenes);
    begin->show();
    showOnly(btns, kStart);
    EventManager::StartListening(this, VOCABSEvent::PAUSE, &Main::PauseAndPlaySound);
    EventManager::StartListening(this, VOCABSEvent::COUNTINUE, &Main::EndCountinue);
}

void Main::onDestroy() {
    // `isPaused_` is set only by this show's own pause, so a pause that something else made is not
    // ended here.
    if (isPaused_) {
        endOwnPause();
    }
}

void Main::Play() {
    begin->hide();
    showOnly(btns, kNext);
    btns[kPause]->show();
    _count = 0;
    Tween();
}

// Delays add up from now. With times 5, 6 and 7 and `_count` 0, the advances come after 0, 5 and
// 11 seconds; with `_count` 1, after 5 and 11. On the last slide the loop schedules nothing.
void Main::Tween() {
    float seconds = 0;
    for (int slide = _count; slide < scenes.count(); ++slide) {
        seconds += slide > 0 ? timeLines[slide - 1] : 0;
        performAfter("TimelineRun", seconds);
    }
}

void Main::TimelineRun() {
    ++_count;
    showSlide(false);
    checkControl();
}

void Main::Next() {
    if (_count >= scenes.count()) {
        finish();
        return;
    }
    cancelPerform();
    // `TimelineRun` must come first: it raises `_count`, from which `Tween` counts. The other way
    // round, the slide just left would be timed again.
    TimelineRun();
    Tween();
}

void Main::Prev() {
    if (_count <= 1) {
        return;
    }
    cancelPerform();
    --_count;
    showSlide(true);
    Tween();
    checkControl();
}

// `_count` must be at least 1 here, as the slide is found at `_count - 1`.
void Main::showSlide(bool alwaysAfresh) {
    showOnly(scenes, _count - 1);
    VocabsTween& slide = *scenes[_count - 1]->get<VocabsTween>();
    if (alwaysAfresh || slide.IsTwo) {
        slide.Start();
    }
}

void Main::Pause() {
    setPaused(true);
    showOnly(btns, kContinue);
}

void Main::Continue() {
    setPaused(false);
    btns[kPause]->show();
    btns[kContinue]->hide();
    checkControl();
}

void Main::setPaused(bool paused) {
    isPaused_ = paused;
    gameClock().setTimeScale(paused ? 0 : 1);
}

void Main::checkControl() {
    const bool isFirst = _count == 1;
    const bool isLast = _count == scenes.count();
    btns[kPrevious]->setShown(!isFirst);
    btns[kNext]->setShown(!isLast);
    if (isLast) {
        // No advance follows the last slide, so its own time leads to `finish` instead.
        performAfter("finish", timeLines[_count - 1]);
    } else if (!isFirst) {
        btns[kPause]->show();
        btns[kContinue]->hide();
    }
}

// Pending advances were timed for the old end of this slide, so they go. A slide of 6 seconds gets
// 6 more with divisor 1, and 3 with divisor 2. `BeginNext` then goes through `Next`, which
// schedules the remaining slides again.
void Main::checkReadSoudRepeat(float divisor) {
    setPaused(false);
    cancelPerform();
    btns[kPause]->hide();
    btns[kContinue]->hide();
    performAfter(_count < scenes.count() ? "BeginNext" : "finish", timeLines[_count - 1] / divisor);
}

void Main::finish() {
    restartActiveScene();
}

} // namespace lessons
