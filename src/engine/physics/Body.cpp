/*
 * Offers the body's settings to scenes, turns pushes into changes of velocity, and enters the body
 * in the list that `Physics` steps through when it is shown.
 */
#include "engine/physics/Body.h"

#include "engine/physics/Physics.h"
#include "engine/time/Clock.h"

namespace engine {

ENGINE_COMPONENT(Body, "Body");

void Body::describe(Schema& schema) {
    schema.rank(Rank::Engine);
    schema.optional("type", &Body::type).choices("dynamic kinematic static");
    schema.optional("simulated", &Body::simulated);
    schema.optional("velocity", &Body::velocity);
    schema.optional("spin", &Body::spin);
    schema.optional("mass", &Body::mass);
    schema.optional("gravityScale", &Body::gravityScale);
    schema.optional("drag", &Body::drag);
    schema.optional("spinDrag", &Body::spinDrag);
    schema.optional("fixedRotation", &Body::fixedRotation);
    schema.optional("continuous", &Body::continuous);
    schema.optional("friction", &Body::friction);
    schema.optional("bounce", &Body::bounce);
}

void Body::addForce(Vec2 force) {
    // With mass 2, a force of 10 adds 5 times `kFrameSeconds` to the velocity, so a lasting push
    // must be given anew each step.
    addImpulse(force * kFrameSeconds);
}

void Body::addImpulse(Vec2 impulse) {
    // Other bodies ignore the push, and a mass of zero never divides.
    if (type == Type::Dynamic && simulated && mass > 0) {
        velocity += impulse / mass;
    }
}

void Body::onShow() {
    systemOf<Physics>().bodies.add(*this);
}

} // namespace engine
