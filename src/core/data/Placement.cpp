/*
 * Binds the layout records and registers the two components that carry positions. A layout without
 * a scale in its data keeps (1, 1, 1).
 */
#include "core/data/Placement.h"

namespace lessons {

void headpos::Pos::describe(Schema& schema) {
    schema.optional("girdPos", &Pos::girdPos);
    schema.optional("girdscale", &Pos::girdscale);
}

void headpos::HeadPos::describe(Schema& schema) {
    // The member has the same name as its element type, which is why the header writes the type as
    // `headpos::Pos`.
    schema.optional("Pos", &HeadPos::Pos);
}

ENGINE_COMPONENT(BuildPos, "BuildPos");

void BuildPos::describe(Schema& schema) {
    schema.optional("headPos", &BuildPos::headPos);
}

ENGINE_COMPONENT(GameClass, "GameClass");

void GameClass::describe(Schema& schema) {
    schema.optional("oldPos", &GameClass::oldPos);
}

} // namespace lessons
