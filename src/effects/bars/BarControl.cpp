/*
 * Stretches a score line to a percentage and lights the mark which that percentage earns. A score
 * enters through getPercent, which lights the mark at once, or through getPercentStar, which
 * lights it when the star lands. Both take the mark's index from getID and end in callColor, so
 * images needs an entry for every index that the chosen Type can give.
 */
#include "effects/bars/BarControl.h"

#include "core/BrigeTween.h"
#include "core/config.h"
#include "core/events/LearnEvent.h"
#include "core/relays/ItemClick.h"
#include "engine/animation/Particles.h"

#include <algorithm>

namespace lessons {
namespace {

/// For each type of bar, the percentages that earn its second and later marks.
const List<List<float>> kThresholds{{60, 90}, {40, 60, 80}, {30, 45, 60, 75, 90}, {50, 85}};

} // namespace

ENGINE_COMPONENT(BarBase, "BarBase");
ENGINE_COMPONENT(BarControl, "BarControl");

void ScoreLine::describe(Schema& schema) {
    schema.required("Line", &ScoreLine::Line);
    schema.optional("H", &ScoreLine::H);
    schema.optional("f", &ScoreLine::f);
}

void BarControl::describe(Schema& schema) {
    ScoreLine::describe(schema);
    schema.required("images", &BarControl::images);
    schema.required("effects", &BarControl::effects);
    schema.optional("Type", &BarControl::Type);
    schema.optional("star", &BarControl::star);
    schema.optional("isZeroScale", &BarControl::isZeroScale);
}

void BarControl::onStart() {
    ScoreLine::onStart();
    // The star notes its place when it starts, which it cannot do once it is hidden.
    after(0, [this] { hideStar(); });
    if (isZeroScale) {
        node().setLocalScale(0);
    }
}

void BarControl::getPercent(float vsize) {
    stretchTo(vsize);
    callColor(getID(vsize));
}

void BarControl::getPercentStar(float vsize) {
    stretchTo(vsize);
    // Worked out once and captured, so the mark that lights is the one the star flew to.
    const int mark = getID(vsize);
    star->show();
    // The last flight left the star on a mark, so it has to go back before it flies again.
    star->setPosition(star->get<ItemClick>()->oldPos);
    BrigeTween::move(star, images[mark]->node().position(), config::Delay).then(this, [this, mark] {
        callColor(mark);
    });
}

void BarControl::call(float vsize) {
    // Without a star the call does nothing at all; even the line keeps its length.
    if (star) {
        getPercentStar(vsize);
    }
}

void BarControl::scale(Vec3 _scale) {
    dispatch(LearnEvent::SOUNDEFFECT, "click");
    BrigeTween::scale(node(), _scale, config::Delay / 2);
}

int BarControl::getID(float vsize) const {
    const auto isReached = [vsize](float threshold) { return vsize >= threshold; };
    // The count of thresholds reached is the index of the mark. For Type 0, 59 gives 0, 60 gives 1
    // and 90 gives 2. An unknown Type gives 0.
    return kThresholds.hasIndex(Type) ? static_cast<int>(std::ranges::count_if(kThresholds[Type], isReached)) : 0;
}

void BarControl::callColor(int _stt) {
    images[_stt]->color = Color{};
    effects->setPosition(images[_stt]->node().position());
    effects->get<Particles>()->play();
    hideStar();
}

void BarControl::hideStar() {
    if (star) {
        star->hide();
    }
}

} // namespace lessons
