/*
 * Steps an index through a list of items and redraws the whole pad after each step. Next and Pre
 * change _count and call GLow, which hands every item to present and then sets the buttons and the
 * number from the same _count.
 */
#include "effects/drawing/Write.h"

#include "core/feedback/motions.h"

namespace lessons {
namespace {

constexpr float kQuickFadeSeconds = 0.1F;

void blink(Node& item) {
    constexpr float kPauseSeconds = 1;
    constexpr float kFadeInSeconds = 1.5F;
    constexpr int kBlinks = 3;
    fadeInAfresh(item, kPauseSeconds, kFadeInSeconds).repeat(kBlinks).ease(Ease::InSine);
}

void present(Node& item, bool isCurrent) {
    if (const auto animator = item.get<Animator>()) {
        // An item named "a" plays state "a" when it is current and "a_none" when it is not.
        animator->restart(isCurrent ? item.name() : item.name() + "_none");
    } else if (isCurrent) {
        blink(item);
    } else {
        // A blink may still be running from the item's own turn, so it is cancelled before the
        // quick fade to full.
        tween::cancel(item);
        tween::fade(item, 1, kQuickFadeSeconds);
    }
}

} // namespace

ENGINE_COMPONENT(Write, "Write");

void Write::describe(Schema& schema) {
    schema.required("Games", &Write::Games);
    schema.optional("_count", &Write::_count);
    schema.required("btnNext", &Write::btnNext);
    schema.required("btnPre", &Write::btnPre);
    schema.required("txtNumber", &Write::txtNumber);
    schema.operation("Next", &Write::Next);
    schema.operation("Pre", &Write::Pre);
    schema.operation("GLow", &Write::GLow);
}

void Write::Next() {
    if (_count < Games.count()) {
        ++_count;
        GLow();
    }
}

void Write::Pre() {
    if (_count > 0) {
        --_count;
        GLow();
    }
}

void Write::GLow() {
    for (int index = 0; index < Games.count(); ++index) {
        present(*Games[index], index == _count);
    }
    const bool isLast = _count == Games.count() - 1;
    // With three items, index 0 shows Next alone, 1 shows both and 2 shows Pre alone. With a
    // single item isLast keeps Pre shown.
    btnPre->setShown(_count != 0 || isLast);
    btnNext->setShown(!isLast);
    txtNumber->setText(concat(_count + 1));
}

} // namespace lessons
