/*
 * Compares each picture's node name with `fruit`, so a name that matches none of them hides them
 * all.
 */
#include "effects/shop/Drinks.h"

namespace lessons {

ENGINE_COMPONENT(Drinks, "Drinks");

void Drinks::describe(Schema& schema) {
    schema.optional("fruit", &Drinks::fruit);
    schema.required("images", &Drinks::images);
}

void Drinks::Begin() {
    for (const Ref<Image>& image : images) {
        image->node().setShown(image->node().name() == fruit);
    }
}

} // namespace lessons
