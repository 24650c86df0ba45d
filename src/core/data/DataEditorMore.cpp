/*
 * Adds the fields of the fuller holder to those of `DataEditor`, and finds effect clips by name.
 */
#include "core/data/DataEditorMore.h"

namespace lessons {

ENGINE_COMPONENT(DataEditorMore, "DataEditorMore");

void DataEditorMore::describe(Schema& schema) {
    DataEditor::describe(schema);
    schema.optional("scenesGames", &DataEditorMore::scenesGames);
    schema.required("_soundManager", &DataEditorMore::_soundManager);
    schema.optional("control", &DataEditorMore::control);
}

Sound DataEditorMore::effectClip(std::string_view name) const {
    const auto entry = listSounds.find(name);
    // "star" maps to 6, the seventh clip. The bank must reach as far as the highest number in
    // `listSounds`.
    return entry == listSounds.end() ? Sound() : wordLists.clip.front().clipEffect[entry->second];
}

} // namespace lessons
