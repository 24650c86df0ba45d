/*
 * Binds the small records that views, mascots and balloon lessons keep in their scene data. All
 * fields are optional.
 */
#include "core/data/ViewRecords.h"

namespace lessons {

void GameObjects::describe(Schema& schema) {
    schema.optional("begin", &GameObjects::begin);
    schema.optional("end", &GameObjects::end);
}

// Without values from the data, an entry has id 0, plays once rather than looping, and has a time
// of half a second.
void ClipByMove::describe(Schema& schema) {
    schema.optional("id", &ClipByMove::id);
    schema.optional("Move", &ClipByMove::Move);
    schema.optional("clip", &ClipByMove::clip);
    schema.optional("isLoop", &ClipByMove::isLoop);
    schema.optional("time", &ClipByMove::time);
}

void Serializable::Sounds::describe(Schema& schema) {
    schema.optional("audioContent", &Sounds::audioContent);
    schema.optional("clips", &Sounds::clips);
}

void TextList::describe(Schema& schema) {
    schema.optional("YesNo", &TextList::YesNo);
    schema.optional("melons", &TextList::melons);
}

} // namespace lessons
