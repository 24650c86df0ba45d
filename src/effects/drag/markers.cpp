/*
 * Names the scene keys of three small data holders, all of them optional.
 */
#include "effects/drag/markers.h"

namespace lessons {

ENGINE_COMPONENT(Pro, "Pro");
ENGINE_COMPONENT(CheckTrueDrop, "CheckTrueDrop");

void Pro::describe(Schema& schema) {
    schema.optional("Male", &Pro::Male);
    schema.optional("id", &Pro::id);
}

void CheckTrueDrop::describe(Schema& schema) {
    schema.optional("TrueOnDrop", &CheckTrueDrop::TrueOnDrop);
}

// A plain struct rather than a component, so it has a schema but no ENGINE_COMPONENT line.
void ObjItem::describe(Schema& schema) {
    schema.optional("sprite", &ObjItem::sprite);
    schema.optional("onDrop", &ObjItem::onDrop);
}

} // namespace lessons
