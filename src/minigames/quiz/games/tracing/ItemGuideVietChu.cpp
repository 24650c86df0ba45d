/*
 * Handles one guide point of a letter to trace. The first point beckons and starts the trace when
 * pressed; while the trace lasts, points that the finger enters announce themselves by an event.
 * hopAway plays a point's exit, and ResetItem restores everything that the exit changed.
 */
#include "minigames/quiz/games/tracing/ItemGuideVietChu.h"

#include "minigames/quiz/GameEvent.h"
#include "minigames/quiz/games/tracing/WordController.h"

namespace lessons {
namespace {

constexpr float kBeckonScale = 2;
constexpr float kBeckonDegrees = -30;
constexpr float kBeckonSeconds = 0.65F;
constexpr Vec3 kHop{-50, 70};
constexpr float kHopSeconds = 0.3F;
constexpr Vec3 kTurn{0, 0, 90};
constexpr float kTurnSeconds = 0.5F;
constexpr float kFallenScale = 0.5F;
constexpr Vec3 kFall{0, -100};
constexpr float kFallSeconds = 0.4F;

} // namespace

ENGINE_COMPONENT(ItemGuideVietChu, "ItemGuideVietChu");

void ItemGuideVietChu::describe(Schema& schema) {
    schema.required("img", &ItemGuideVietChu::img);
    schema.optional("inputCurrentLine", &ItemGuideVietChu::inputCurrentLine);
}

void ItemGuideVietChu::onCreate() {
    _wordController = node().findAbove<WordController>();
}

void ItemGuideVietChu::onPointerDown(const Pointer& /*pointer*/) {
    if (isFirst()) {
        _wordController->OnDownChar();
        _wordController->HitPointGameVietChu(*this);
    }
}

void ItemGuideVietChu::onPointerEnter(const Pointer& /*pointer*/) {
    // A pointer that merely passes over the points, with no trace begun, reports nothing.
    if (_wordController->isTracing()) {
        GameEvent::ListItemEnter.emit(node());
    }
}

void ItemGuideVietChu::beckon() {
    // These two run until hopAway or ResetItem cancels them.
    tween::scale(node(), kBeckonScale, kBeckonSeconds).ease(Ease::OutQuad).pingPong().forever();
    tween::rotateZ(node(), kBeckonDegrees, kBeckonSeconds).ease(Ease::OutQuad).pingPong().forever();
}

void ItemGuideVietChu::hopAway() {
    // It stops catching the pointer at once, so a point on its way out isn't entered again. The
    // cancel then ends the beckoning, which would work against the turn and the shrinking.
    img->catchesPointer = false;
    tween::cancel(node());
    // The hop ends after 0.3 seconds and the fall takes 0.4 more, while the turn runs on into the
    // fall. Hop and fall together leave the point at (-50, -30) from its start.
    tween::moveLocal(node(), kHop, kHopSeconds).relative().ease(Ease::OutQuad).then(this, [this] { fallAway(); });
    tween::turnBy(node(), kTurn, kTurnSeconds).ease(Ease::OutQuad);
}

void ItemGuideVietChu::fallAway() {
    tween::scale(node(), kFallenScale, kFallSeconds).ease(Ease::OutQuad);
    tween::fade(node(), 0, kFallSeconds).ease(Ease::OutQuad);
    tween::moveLocal(node(), kFall, kFallSeconds).relative().ease(Ease::OutQuad);
}

void ItemGuideVietChu::ResetItem() {
    // Cancelled first, or a hop or fall still running would move the point away again.
    tween::cancel(node());
    node().setLocalPosition(localPosStart);
    node().setLocalRotation({});
    node().setLocalScale(1);
    img->setAlpha(1);
    img->catchesPointer = true;
    if (isFirst()) {
        beckon();
    }
}

void ItemGuideVietChu::AddPos() {
    // Positions are stored in the order of the calls, and inputCurrentLine must be an index that
    // ListLines has.
    _wordController->ListLines[inputCurrentLine].ListPos.push_back(node().localPosition());
}

} // namespace lessons
