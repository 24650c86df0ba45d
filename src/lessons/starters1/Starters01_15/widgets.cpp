/*
 * Gives the shooting scene its ball and the picture that answers a shot. PlayGame resets the
 * pictures and schedules one of them; bounce then shows it and chains two moves through
 * targetLine. The places noted at the start let clear undo a bounce at whatever point it was
 * stopped.
 */
#include "lessons/starters1/Starters01_15/widgets.h"

#include "core/config.h"
#include "core/nodeLists.h"

namespace lessons::starters0115 {

ENGINE_COMPONENT(PlayBall, "PlayBall");
ENGINE_COMPONENT(TweenTarget, "TweenTarget");

PlayBall::PlayBall() : Shooter(config::CHANGE) {}

void TweenTarget::describe(Schema& schema) {
    schema.optional("timeDelay", &TweenTarget::timeDelay);
    schema.required("statics", &TweenTarget::statics);
    schema.required("targetLine", &TweenTarget::targetLine);
}

void TweenTarget::onStart() {
    // Noted before anything moves; clear relies on entry k being the home of picture k.
    vectorbegin = localPositionsOf(statics);
    hideAll(statics);
}

void TweenTarget::clear() {
    pending_.cancel();
    for (int index = 0; index < statics.count(); ++index) {
        // The running move is stopped before the place is restored, or it would carry the picture
        // away again.
        tween::cancel(statics[index]);
        statics[index]->setLocalPosition(vectorbegin[index]);
        statics[index]->hide();
    }
}

void TweenTarget::PlayGame(int choin, bool isCheck) {
    clear();
    pending_ = after(config::CHANGE, [this, picture = statics[choin], isCheck] { bounce(picture, isCheck); });
}

void TweenTarget::bounce(Ref<Node> picture, bool isCheck) {
    picture->show();
    const Ref<Node> start = targetLine[isCheck ? kRightStart : kWrongStart];
    // The picture appears at its home and first travels to the start point of its path; the second
    // move begins once it is there.
    tween::moveRect(picture, start->localPosition(), config::Delay)
        .ease(Ease::InBounce)
        .then(this, [this, picture, start] {
            picture->setLocalPosition(start->localPosition());
            tween::moveRect(picture, targetLine[kEnd]->localPosition(), config::MOVE).ease(Ease::InBounce);
        });
}

} // namespace lessons::starters0115
