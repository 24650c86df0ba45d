#include "core/widgets/shooting.h"

#include "core/events/LearnEvent.h"
#include "core/nodeLists.h"

namespace lessons {

namespace {
constexpr float kAimSeconds = 0.75F;
} // namespace

ENGINE_COMPONENT(shootArrow, "shootArrow");

void shootArrow::describe(Schema& schema) {
    schema.optional("type", &shootArrow::type);
    schema.optional("timeDelay", &shootArrow::timeDelay);
    schema.optional("YY", &shootArrow::YY);
}

void shootArrow::begin(Ref<Node> obj, const List<Ref<Image>>& trantarget) {
    if (type == 0) {
        GameShoot = obj;
        _trantarget = trantarget;
        vectorBegin = localPositionsOf(nodesOf(trantarget));
    }
}

void shootArrow::PlayGame(Ref<Node> tran) {
    if (type != 0) {
        return;
    }
    GameShoot->get<Animator>()->restart("none");
    after(kAimSeconds, [tran] {
        tran->get<Animator>()->restart("Fire");
        dispatch(LearnEvent::SOUNDEFFECT, "gun");
    });
}

void shootArrow::PlayYes() {
    GameShoot->get<Animator>()->restart("yes");
}

void shootArrow::PlayNo() {
    GameShoot->get<Animator>()->restart("no");
}

void shootArrow::HideShoot() {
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
    if (const auto animator = statics[choin]->get<Animator>()) {
        animator->play("none");
    }
}

} // namespace lessons
