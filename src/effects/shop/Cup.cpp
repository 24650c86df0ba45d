/*
 * Finds a drink's colour by name, tints both images with it and slides the pouring one to its
 * target, where the filling is hidden.
 */
#include "effects/shop/Cup.h"

#include "core/BrigeTween.h"
#include "core/config.h"

namespace lessons {

ENGINE_COMPONENT(Cup, "Cup");

void Cup::describe(Schema& schema) {
    schema.required("images", &Cup::images);
    schema.required("color", &Cup::color);
    schema.optional("Namecolors", &Cup::Namecolors);
    schema.optional("posTarget", &Cup::posTarget);
}

void Cup::onStart() {
    for (int index = 0; index < Namecolors.count(); ++index) {
        // `emplace` keeps the first index of a repeated name.
        listColors.emplace(Namecolors[index], index);
    }
    _oldPos = pouring().position();
}

void Cup::Begin(std::string_view drink) {
    // Comes first for unknown drinks too, and returns the pouring image to where `onStart` found
    // it.
    clear();
    if (const auto known = listColors.find(drink); known != listColors.end()) {
        tint(color[known->second]);
        BrigeTween::moveRect(pouring(), posTarget, config::MOVE).then(this, [this] { filling().hide(); });
    }
}

void Cup::clear() {
    tint(Color{});
    pouring().setPosition(_oldPos);
    after(config::Delay / 2, [this] { filling().show(); });
}

void Cup::tint(Color tint) {
    images[0]->color = tint;
    images[1]->color = tint;
}

} // namespace lessons
