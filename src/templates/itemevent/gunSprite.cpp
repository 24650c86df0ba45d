/*
 * Fires a gun at a target and shuffles the targets afterwards. `begin` stores the gun, the targets
 * and their places, `PlayGame` shoots at one target, and `HideShoot` resets the animators and
 * deals the stored places out again.
 */
#include "templates/itemevent/gunSprite.h"

#include "core/ShuffleArray.h"
#include "core/config.h"
#include "core/events/LearnEvent.h"

namespace lessons {

ENGINE_COMPONENT(shoot, "shoot");

void shoot::describe(Schema& schema) {
    schema.optional("timeDelay", &shoot::timeDelay);
    schema.optional("type", &shoot::type);
    schema.optional("GameShoot", &shoot::GameShoot);
    schema.optional("_trantarget", &shoot::_trantarget);
    schema.optional("vectorBegin", &shoot::vectorBegin);
    schema.optional("YY", &shoot::YY);
    schema.optional("isNonePos", &shoot::isNonePos);
}

void shoot::begin(Ref<Node> obj, const List<Ref<Image>>& trantarget) {
    if (type != 0) {
        return;
    }
    GameShoot = obj;
    _trantarget = trantarget;
    GameShoot->hide();
    vectorBegin.clear();
    for (const Ref<Image>& target : _trantarget) {
        vectorBegin.push_back(target->node().localPosition());
    }
}

void shoot::PlayGame(Ref<Node> tran) {
    if (type != 0) {
        return;
    }
    // The height is counted twice, as the lessons always had it.
    const Vec3 at = tran->localPosition();
    // With `YY` at 500, a target at height 400 puts the gun at 400 + (400 - 500) = 300; x and z
    // stay the target's.
    GameShoot->setLocalPosition(at + Vec3{0, at.y - YY, 0});
    GameShoot->show();
    GameShoot->get<Animator>()->restart("shoot");
    after(config::Delay, [this, tran] {
        tran->get<Animator>()->restart("Fire");
        GameShoot->hide();
        dispatch(LearnEvent::SOUNDEFFECT, "gun");
    });
}

void shoot::HideShoot() {
    for (const Ref<Image>& target : _trantarget) {
        target->get<Animator>()->restart("none");
    }
    if (isNonePos) {
        return;
    }
    // Places come from `vectorBegin`, not from where the targets stand now, so repeated shuffles
    // keep to the same set of spots.
    const List<int> places = ShuffleArray::createList(_trantarget.count());
    for (int i = 0; i < _trantarget.count(); ++i) {
        _trantarget[i]->node().setLocalPosition(vectorBegin[places[i]]);
    }
}

} // namespace lessons
