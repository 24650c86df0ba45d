/*
 * Hooks an item onto the claw's tip. onCreate looks up the arm and its tip, and a touch by that
 * tip turns it back and slows it. From then on onFixedStep keeps the item below the tip until the
 * arm is at rest.
 */
#include "effects/claw/GoldTip.h"

#include "core/events/LearnEvent.h"
#include "engine/physics/queries.h"
#include "engine/scene/Scenes.h"

namespace lessons {

ENGINE_COMPONENT(GoldTip, "GoldTip");

void GoldTip::describe(Schema& schema) {
    schema.optional("speed", &GoldTip::speed);
}

void GoldTip::onCreate() {
    oldscale = node().localScale();
    if (const Ref<Node> arm = scenes().findNode("LineTip", Search::All)) {
        lineTip = arm->get<LineTip>();
        tip = arm->findBelow<Tip>(Search::All);
    }
}

void GoldTip::onTriggerEnter(Node& other) {
    if (!tip || other.name() != tip->node().name() || isMoveFollow) {
        return;
    }
    isMoveFollow = true;
    tip->turnBack();
    // A load that would stop the tip, or drag it away, is hauled at a crawl.
    constexpr float kCrawl = 0.1F;
    // With speed 2, a tip at 5 goes home at 3; with speed 5 it would reach 0, so it gets a tenth
    // of speedBegin instead.
    tip->speed = tip->speed > speed ? tip->speed - speed : tip->speedBegin * kCrawl;
    dispatch(LearnEvent::EVENTGAME, "STOPLOOPSOUND");
}

void GoldTip::onFixedStep() {
    if (!isMoveFollow) {
        return;
    }
    const Vec3 hook = tip->node().position();
    const float height = physics::worldBounds(*get<Collider>()).size().y;
    node().setPosition({hook.x, hook.y - height / 2, node().position().z});
    // Tip::handOver clears isMoveFollow, so an item that was handed over no longer gets here.
    if (lineTip->typeAction == TypeDig::Stop) {
        node().hide();
    }
}

} // namespace lessons
