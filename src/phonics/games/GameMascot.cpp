/*
 * Creates one figure on a panel and shows it only while it performs; without a figure, hide and
 * perform return quietly.
 */
#include "phonics/games/GameMascot.h"

#include "core/BrigeTween.h"
#include "core/ShuffleArray.h"
#include "core/config.h"

namespace lessons {
namespace {
constexpr Vec3 kFeet{0, -189, 0};
} // namespace

void GameMascot::summon(Node& panel) {
    // One index picks the figure, its scale and both moves, so these config lists must keep the
    // same order.
    const int who = ShuffleArray::Shuffle(ShuffleArray::createList(config::Bones.count()))[0];
    const Ref<Node> figure = BrigeTween::createPrefab(panel, config::Bones[who]);
    figure->setLocalScale(config::scaleBones[who]);
    figure->setLocalPosition(kFeet);
    figure->hide();
    lulo = figure->get<RDMove>();
    yes = config::listYes[who];
    no = config::listNo[who];
}

void GameMascot::hide() {
    if (lulo) {
        lulo->node().hide();
    }
}

void GameMascot::perform(int entry) {
    if (lulo) {
        lulo->node().show();
        lulo->play(entry);
    }
}

} // namespace lessons
