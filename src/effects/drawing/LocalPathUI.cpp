/*
 * Runs a tween through a list of local positions. DoPlay notes the node's place and the callback,
 * setOut builds the tween, and finish reports the end of a single run. DoRestart goes through
 * setOut again with what the last DoPlay stored, and does nothing if there was none.
 */
#include "effects/drawing/LocalPathUI.h"

namespace lessons {

ENGINE_COMPONENT(LocalPathUI, "LocalPathUI");

void LocalPathUI::describe(Schema& schema) {
    schema.optional("isLoop", &LocalPathUI::isLoop);
    schema.optional("isClosePath", &LocalPathUI::isClosePath);
    schema.optional("isRunOnStart", &LocalPathUI::isRunOnStart);
    schema.optional("LoopType", &LocalPathUI::LoopType).choices("restart yoyo incremental");
    schema.optional("Duration", &LocalPathUI::Duration);
    schema.optional("Delay", &LocalPathUI::Delay);
    schema.optional("ListPosition", &LocalPathUI::ListPosition);
    schema.optional("OnComeplete", &LocalPathUI::OnComeplete);
    // DoPlay takes two parameters, so scenes reach it through play(), which passes neither.
    schema.operation("DoPlay", &LocalPathUI::play);
    schema.operation("DoRestart", &LocalPathUI::DoRestart);
    schema.operation("ResetPosition", &LocalPathUI::ResetPosition);
}

void LocalPathUI::onStart() {
    if (isRunOnStart) {
        DoPlay();
    }
}

void LocalPathUI::DoPlay(Ref<Object> owner, std::function<void()> onComplete) {
    start_ = node().localPosition();
    owner_ = owner;
    onComplete_ = std::move(onComplete);
    setOut();
}

void LocalPathUI::DoRestart() {
    if (start_) {
        // Cancelled before the node is put back, or the old tween could carry it off again.
        path.cancel();
        node().setLocalPosition(*start_);
        setOut();
    }
}

void LocalPathUI::setOut() {
    path = tween::path(node(), ListPosition, Duration, {.local = true, .closed = isClosePath}).after(Delay);
    if (!isLoop) {
        path.then(this, [this] { finish(); });
        return;
    }
    path.ease(Ease::Linear).forever();
    // Restart has no branch, because a plain forever() already is that case.
    if (LoopType == Loop::Yoyo) {
        path.pingPong();
    } else if (LoopType == Loop::Incremental) {
        path.incremental();
    }
}

// The callback is skipped when it or its owner is empty, as after a plain DoPlay(); the
// OnComeplete actions are performed either way.
void LocalPathUI::finish() {
    logDebug("Done");
    // A copy, since the call may start another run.
    if (const auto call = onComplete_; call && owner_) {
        call();
    }
    for (const Action& action : OnComeplete) {
        action.perform(node());
    }
}

void _ListLocalPathUI::describe(Schema& schema) {
    schema.optional("listLocalPathUI", &_ListLocalPathUI::listLocalPathUI);
}

} // namespace lessons
