#include "core/feedback/TimeControl.h"

namespace lessons {

namespace {
constexpr int kSecondsPerMinute = 60;
constexpr float kAnimationSlowdown = 30;
} // namespace

ENGINE_COMPONENT(TimeControl, "TimeControl");

void TimeControl::describe(Schema& schema) {
    schema.required("txtClock", &TimeControl::txtClock);
    schema.required("timeline", &TimeControl::timeline);
    schema.optional("totalTime", &TimeControl::totalTime);
    schema.required("audioMp3", &TimeControl::audioMp3);
    schema.required("gameOver", &TimeControl::gameOver);
    schema.optional("baby", &TimeControl::baby);
}

void TimeControl::onCreate() {
    _anim = timeline->get<Animator>();
    if (_anim) {
        _anim->setEnabled(false);
    }
    gameOver->hide();
    audioMp3->stop();
}

void TimeControl::BeginCount() {
    if (_anim) {
        speedClock = _anim->speed / kAnimationSlowdown;
        _anim->speed = speedClock;
        _anim->play("clock");
    }
    _currentTime = totalTime;
}

void TimeControl::ContinueTime() {
    run(countDownFrom(_currentTime));
    if (_anim) {
        _anim->speed = speedClock;
        _anim->setEnabled(true);
    }
}

void TimeControl::PauseTime() {
    if (_anim) {
        _anim->setEnabled(false);
    }
    stopRoutines();
}

void TimeControl::CountDownComplete() {
    txtClock->setText("00:00");
    gameOver->show();
    if (baby) {
        baby->play("sad");
    }
}

std::string TimeControl::formatClock(int number) {
    return concat("0", number / kSecondsPerMinute, ":", formatString(number % kSecondsPerMinute));
}

std::string TimeControl::formatString(int N) {
    return concat(N > 9 ? " " : "0", N);
}

Routine TimeControl::countDownFrom(int seconds) {
    for (; seconds > 0; --seconds) {
        _currentTime = seconds;
        audioMp3->play();
        txtClock->setText(formatClock(seconds));
        co_await waitSeconds(1);
    }
    CountDownComplete();
}

} // namespace lessons
