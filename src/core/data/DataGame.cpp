/*
 * Binds the records that make up a level: a `DataGame` holds one question, its items and the
 * places for them, and each of these records describes its own fields. All fields are optional.
 */
#include "core/data/DataGame.h"

namespace lessons {

void common::Question::describe(Schema& schema) {
    schema.optional("audioclip", &Question::audioclip);
    schema.optional("stringQuestion", &Question::stringQuestion);
    schema.optional("sprite", &Question::sprite);
    schema.optional("id", &Question::id);
}

// An `id` that the data leaves out stays 0, just like one that is given as 0.
void common::Item::describe(Schema& schema) {
    schema.optional("sprite", &Item::sprite);
    schema.optional("audioclip", &Item::audioclip);
    schema.optional("color", &Item::color);
    schema.optional("id", &Item::id);
}

void PosPlace::describe(Schema& schema) {
    schema.optional("sprite", &PosPlace::sprite);
    schema.optional("id", &PosPlace::id);
}

void DataGame::describe(Schema& schema) {
    schema.optional("ques", &DataGame::ques);
    schema.optional("item", &DataGame::item);
    schema.optional("posPlace", &DataGame::posPlace);
}

} // namespace lessons
