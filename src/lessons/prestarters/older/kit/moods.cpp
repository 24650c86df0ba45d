/*
 * Plays animator states for a figure's moods and for the marks beside answers, each on its own
 * node's animator.
 */
#include "lessons/prestarters/older/kit/moods.h"

#include "engine/animation/Animator.h"

namespace lessons::older {

void MoodStates::describe(Schema& schema) {
    schema.required("statics", &MoodStates::statics);
    schema.operation("Normal", &MoodStates::Normal);
    schema.operation("sad", &MoodStates::sad);
    schema.operation("smile", &MoodStates::smile);
}

void MoodStates::onStart() {
    anim = get<Animator>();
    Normal();
}

void MoodStates::feel(Mood mood) {
    // With an order of {0, 2, 1, -1}, `smile` plays `statics[1]` and `speak` does nothing, as does
    // any mood felt before `onStart` has found the animator.
    const int state = order_[mood];
    if (state != kNone && anim) {
        anim->play(statics[state]);
    }
}

void AnswerMark::describe(Schema& schema) {
    schema.operation("Normal", &AnswerMark::Normal);
    schema.operation("YesSmile", &AnswerMark::YesSmile);
    schema.operation("NoSad", &AnswerMark::NoSad);
}

void AnswerMark::onCreate() {
    anim = get<Animator>();
    if (hidesAtCreation_) {
        Normal();
    }
}

void AnswerMark::showState(std::string_view state) {
    node().show();
    anim->play(state);
}

} // namespace lessons::older
