#include "delivery/Loading.h"

#include "core/BrigeTween.h"
#include "core/ShuffleArray.h"
#include "effects/characters/RDMove.h"

namespace lessons {

ENGINE_COMPONENT(Loading, "Loading");

void Loading::describe(Schema& schema) {
    schema.optional("scales", &Loading::scales);
    schema.operation("call", &Loading::call);
}

void Loading::onStart() {
    const int mascot = ShuffleArray::Shuffle(ShuffleArray::createList(nameBones.count())).front();
    bone = BrigeTween::createPrefab(node(), nameBones[mascot]);
    bone->setLocalScale(scales[mascot]);
}

void Loading::call() {
    constexpr int kThirdMove = 2;
    bone->get<RDMove>()->play(kThirdMove);
}

} // namespace lessons
