#pragma once

#include "core/Prelude.h"

namespace lessons {

/// One entry of a game's letter table.
struct CharSprite {
    static void describe(Schema& schema) {
        schema.required("Char", &CharSprite::Char);
        schema.optional("Sprite", &CharSprite::Sprite);
        schema.optional("Audio", &CharSprite::Audio);
    }

    /// The first entry for exactly that character, or null.
    static const CharSprite* find(const List<CharSprite>& table, std::string_view character) {
        for (const CharSprite& entry : table) {
            if (entry.Char == character) {
                return &entry;
            }
        }
        return nullptr;
    }

    std::string Char; ///< One character.
    Picture Sprite;
    Sound Audio;
};

} // namespace lessons
