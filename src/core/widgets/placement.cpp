/*
 * Three components that move nodes to or from their authored places. AutoChangePos and NoneFlay
 * save those places in onStart() and deal them out by a shuffled list of indices, the first by
 * sliding and the second by a jump. SceneBegin runs once and staggers its items.
 */
#include "core/widgets/placement.h"

#include "core/ShuffleArray.h"
#include "core/config.h"
#include "core/feedback/motions.h"
#include "core/nodeLists.h"
#include "effects/balls/Ball.h"

namespace lessons {

ENGINE_COMPONENT(AutoChangePos, "AutoChangePos");

void AutoChangePos::describe(Schema& schema) {
    schema.required("btnWords", &AutoChangePos::btnWords);
    schema.optional("isLock", &AutoChangePos::isLock);
}

void AutoChangePos::onStart() {
    // LoopOne() indexes the places saved here, which is why unlocking later would find an empty
    // list.
    if (!isLock) {
        _PosBtn = localPositionsOf(nodesOf(btnWords));
    }
}

void AutoChangePos::LoopOne() {
    if (isLock) {
        return;
    }
    const List<int> places = ShuffleArray::createList(btnWords.count());
    for (int i = 0; i < btnWords.count(); ++i) {
        // With places {2, 0, 1}, button 0 slides to the authored place of button 2. Targets come
        // from the saved list, so rounds do not build on one another.
        tween::moveLocal(btnWords[i]->node(), _PosBtn[places[i]], config::MOVE).ease(Ease::OutQuad);
    }
}

ENGINE_COMPONENT(SceneBegin, "SceneBegin");

void SceneBegin::describe(Schema& schema) {
    schema.required("items", &SceneBegin::items);
    schema.optional("Islock", &SceneBegin::Islock);
    schema.optional("speed", &SceneBegin::speed);
}

void SceneBegin::onStart() {
    if (Islock) {
        return;
    }
    for (int i = 0; i < items.count(); ++i) {
        // At 0.5 s per item, the third sets off after 1 s, as the second lands.
        flyIn(items[i], kWings, speed).ease(Ease::OutQuad).after(speed * i);
    }
}

ENGINE_COMPONENT(NoneFlay, "NoneFlay");

void NoneFlay::describe(Schema& schema) {
    schema.required("ballon", &NoneFlay::ballon);
}

void NoneFlay::onStart() {
    beginVector = localPositionsOf(ballon);
}

void NoneFlay::play() {
    const List<int> places = ShuffleArray::createList(ballon.count());
    for (int i = 0; i < ballon.count(); ++i) {
        ballon[i]->setLocalPosition(beginVector[places[i]]);
        ballon[i]->get<Ball>()->Reset();
    }
}

void NoneFlay::clear() {
    // The saved places are untouched, so play() can bring the balloons back.
    parkAll(ballon);
}

} // namespace lessons
