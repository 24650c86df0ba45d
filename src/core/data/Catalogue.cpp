/*
 * Binds the fields of the catalogue records to the names that the data uses for them. All are
 * optional, and a field that gets no value stays an empty string or list. Renaming a quoted key
 * cuts the field off from existing data.
 */
#include "core/data/Catalogue.h"

namespace lessons {

void SceneID::describe(Schema& schema) {
    schema.optional("ID", &SceneID::ID);
    schema.optional("serverID", &SceneID::serverID);
    schema.optional("url", &SceneID::url);
}

void SceneData::describe(Schema& schema) {
    schema.optional("SceneId", &SceneData::SceneId);
}

void ChildContents::describe(Schema& schema) {
    schema.optional("pros", &ChildContents::pros);
}

void ItemDictionary::describe(Schema& schema) {
    schema.optional("contents", &ItemDictionary::contents);
    schema.optional("Items", &ItemDictionary::Items);
    schema.optional("child", &ItemDictionary::child);
}

} // namespace lessons
