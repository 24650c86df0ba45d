/*
 * Moves a node leftwards in an endless loop: `Fly` tweens it to the far left, puts it back and
 * calls itself again, until `StopFly` cancels the tween.
 */
#include "lessons/movers2flyers1/Flyers01_14/cloudFly.h"

#include "effects/balls/Ball.h"

namespace lessons::flyers01_14 {

namespace {
constexpr float kFarLeft = -1700;
} // namespace

ENGINE_COMPONENT(cloudFly, "cloudFly");

void cloudFly::describe(Schema& schema) {
    schema.required("cloud", &cloudFly::cloud);
    schema.optional("timeLoop", &cloudFly::timeLoop);
}

void cloudFly::onStart() {
    // Gives `Fly` both its height and its restart point, so it must be set before the first
    // flight.
    _begin = cloud->localPosition();
}

void cloudFly::active(bool isShown) {
    cloud->setShown(isShown);
}

void cloudFly::PlayFly(const List<Ref<Image>>& targets) {
    for (const Ref<Image>& target : targets) {
        if (const auto ball = target->get<Ball>()) {
            ball->Reset();
        }
    }
    // A cloud stopped at -700 takes the whole `timeLoop` for its last 1000 units.
    Fly(cloud);
}

void cloudFly::Fly(Ref<Node> rect) {
    tween::moveRect(rect, {kFarLeft, _begin.y, 0}, timeLoop).then(this, [this, rect] {
        rect->setLocalPosition(_begin);
        tween::cancel(rect);
        Fly(rect);
    });
}

void cloudFly::StopFly() {
    tween::cancel(cloud);
}

} // namespace lessons::flyers01_14
