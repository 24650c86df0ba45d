/*
 * Runs a search picture in which a tapped thing either costs a mistake or shrinks away and lowers
 * its group's count. The groups' labels hold the only record of what is left: `ManyPosToPos::Play`
 * lowers it when the shrinking ends, and `finishIfAllFound` reads it later.
 */
#include "templates/questions/FindChoin.h"

#include "core/BrigeTween.h"

#include <algorithm>

namespace lessons {

ENGINE_COMPONENT(Choin, "Choin");
ENGINE_COMPONENT(TypeChoin, "TypeChoin");
ENGINE_COMPONENT(FindChoin, "FindChoin");

void Choin::describe(Schema& schema) {
    schema.optional("id", &Choin::id);
}

void Choin::onTap(const Pointer& /*pointer*/) {
    dispatch(LearnEvent::EVENTITEMS, node());
}

void TypeChoin::describe(Schema& schema) {
    schema.optional("stt", &TypeChoin::stt);
}

void TypeChoin::onCreate() {
    _text = get<Label>();
    // The bare text is kept before `onStart` writes the count behind it.
    _content = _text->text();
}

void TypeChoin::onStart() {
    _text->setText(withCount());
}

// From 3 the label goes to "(2)"; from 1 it drops the brackets and shows the tick. The count stops
// at 0.
void TypeChoin::CountDown() {
    stt = std::max(stt - 1, 0);
    _text->setText(stt > 0 ? withCount() : _content);
    if (stt == 0) {
        node().child(0).show();
    }
}

void ManyPosToPos::describe(Schema& schema) {
    schema.required("id", &ManyPosToPos::id);
    schema.optional("begin", &ManyPosToPos::begin);
    schema.required("end", &ManyPosToPos::end);
    schema.optional("checkPoint", &ManyPosToPos::checkPoint);
}

void ManyPosToPos::Play(Node& thing) const {
    thing.bringToFront();
    const auto counter = end->get<TypeChoin>();
    // The count falls after two `config::Delay`, one of waiting and one of shrinking.
    BrigeTween::scale(thing, 0, config::Delay).after(config::Delay).then(*counter, [counter] { counter->CountDown(); });
}

void FindChoin::describe(Schema& schema) {
    PartsLesson::describe(schema);
    schema.required("manyPosToPos", &FindChoin::manyPosToPos);
}

void FindChoin::CheckOnItemGame(Node& item) {
    const auto thing = item.get<Choin>();
    if (!thing) {
        return;
    }
    if (thing->id == Choin::kDecoy) {
        // Things ignore the input flag, so a decoy rests while its mistake is shown: a double tap costs one heart.
        thing->setEnabled(false);
        thing->after(config::MOVE, [thing] { thing->setEnabled(true); });
        checkFail();
        return;
    }
    // A found thing stays disabled, so it can't be counted twice.
    thing->setEnabled(false);
    soundEffect("yes");
    _lulo->smile();
    ++_count;
    if (const auto group = std::ranges::find(manyPosToPos, thing->id, &ManyPosToPos::id); group != manyPosToPos.end()) {
        group->Play(item);
    }
    // This wait has to outlast the shrinking, or the last thing would still be counted as missing
    // and no later check would follow.
    after(config::MOVE + config::Delay, [this] { finishIfAllFound(); });
}

void FindChoin::finishIfAllFound() {
    const auto hasMore = [](const ManyPosToPos& group) { return group.end->get<TypeChoin>()->stt > 0; };
    if (std::ranges::none_of(manyPosToPos, hasMore)) {
        finishGame();
    }
}

} // namespace lessons
