/*
 * Shows the shot and its result. begin() stores the shooter and the targets; PlayGame(), PlayYes()
 * and PlayNo() then restart animations on the stored shooter, and HideShoot() on the stored
 * targets. ControlTarget is separate: it keeps one picture per target and shows the one for the
 * index it is given.
 */
#include "core/widgets/shooting.h"

#include "core/events/LearnEvent.h"
#include "core/nodeLists.h"

namespace lessons {

ENGINE_COMPONENT(shootArrow, "shootArrow");

void Shooter::describe(Schema& schema) {
    schema.optional("type", &Shooter::type);
    schema.optional("timeDelay", &Shooter::timeDelay);
    schema.optional("YY", &Shooter::YY);
}

shootArrow::shootArrow() : Shooter(0.75F) {}

void Shooter::begin(Ref<Node> obj, const List<Ref<Image>>& trantarget) {
    // With another `type` nothing is stored, so PlayYes() and PlayNo() need `GameShoot` set by
    // other means.
    if (type == 0) {
        GameShoot = obj;
        _trantarget = trantarget;
        vectorBegin = localPositionsOf(nodesOf(trantarget));
    }
}

void Shooter::PlayGame(Ref<Node> tran) {
    if (type != 0) {
        return;
    }
    GameShoot->get<Animator>()->restart("none");
    // `tran` is captured by value, so each shot keeps its own target until the aim is over.
    after(aimSeconds_, [tran] {
        tran->get<Animator>()->restart("Fire");
        dispatch(LearnEvent::SOUNDEFFECT, "gun");
    });
}

void Shooter::PlayYes() {
    GameShoot->get<Animator>()->restart("yes");
}

void Shooter::PlayNo() {
    GameShoot->get<Animator>()->restart("no");
}

void Shooter::HideShoot() {
    // Covers the targets given to begin(); before that call the list is empty and nothing happens.
    for (const Ref<Image>& target : _trantarget) {
        target->get<Animator>()->restart("none");
    }
}

ENGINE_COMPONENT(ControlTarget, "ControlTarget");

void ControlTarget::describe(Schema& schema) {
    schema.required("statics", &ControlTarget::statics);
    schema.optional("timeDelay", &ControlTarget::timeDelay);
}

void ControlTarget::onStart() {
    clear();
}

void ControlTarget::clear() {
    hideAll(statics);
}

void ControlTarget::PlayGame(int choin) {
    showOnly(statics, choin);
    // The animator is optional: a plain picture is just shown.
    if (const auto animator = statics[choin]->get<Animator>()) {
        animator->play("none");
    }
}

} // namespace lessons
