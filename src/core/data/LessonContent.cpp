/*
 * Binds the content records to the keys of the scene data. `FullData` and `Data` are the two
 * roots, and they nest the smaller records: sound banks, text banks, split sentences and, in
 * `Data` alone, the steps. Every field is optional, so a lesson can leave out the lists it does
 * not read, but the code that reads a list may still need entries in it.
 */
#include "core/data/LessonContent.h"

namespace lessons {

void ClipContent::describe(Schema& schema) {
    schema.optional("clipEffect", &ClipContent::clipEffect);
    schema.optional("clipOne", &ClipContent::clipOne);
    schema.optional("clipTwo", &ClipContent::clipTwo);
    schema.optional("clipThree", &ClipContent::clipThree);
}

// The keys must stay the same as those of the three question lists in `ClipContent`, since one
// template in the data editor reads both types by these member names.
void wordByClip::describe(Schema& schema) {
    schema.optional("clipOne", &wordByClip::clipOne);
    schema.optional("clipTwo", &wordByClip::clipTwo);
    schema.optional("clipThree", &wordByClip::clipThree);
}

// `DataEditor::PlayContent` shows the left, middle and right pieces and does not read `word`.
void wordManagers::describe(Schema& schema) {
    schema.optional("word", &wordManagers::word);
    schema.optional("wordLeft", &wordManagers::wordLeft);
    schema.optional("wordBetween", &wordManagers::wordBetween);
    schema.optional("wordRight", &wordManagers::wordRight);
}

// `Editor::GameAction` passes over empty entries in `GameItems`, but uses the `BackGround` of
// every step.
void NodeManage::describe(Schema& schema) {
    schema.optional("BackGround", &NodeManage::BackGround);
    schema.optional("GameItems", &NodeManage::GameItems);
}

void FullData::describe(Schema& schema) {
    schema.optional("contents", &FullData::contents);
    schema.optional("btnWords", &FullData::btnWords);
    schema.optional("Words", &FullData::Words);
    schema.optional("contentAnswer", &FullData::contentAnswer);
    schema.optional("wordClip", &FullData::wordClip);
    schema.optional("scenes", &FullData::scenes);
    schema.optional("image", &FullData::image);
    // Effect lookups and `choinClipSound` read the first bank, so a lesson that calls them needs
    // at least one.
    schema.optional("clip", &FullData::clip);
    schema.optional("sceneFinishs", &FullData::sceneFinishs);
    schema.optional("timeDelays", &FullData::timeDelays);
}

// Not interchangeable with `FullData`: the pictures are nodes under "images" here, but image
// components under "image" there.
void Data::describe(Schema& schema) {
    schema.optional("Steps", &Data::Steps);
    schema.optional("contents", &Data::contents);
    schema.optional("Words", &Data::Words);
    schema.optional("contentAnswer", &Data::contentAnswer);
    schema.optional("contentPaths", &Data::contentPaths);
    schema.optional("winPaths", &Data::winPaths);
    schema.optional("subPath", &Data::subPath);
    schema.optional("wordClip", &Data::wordClip);
    schema.optional("scenes", &Data::scenes);
    schema.optional("images", &Data::images);
    schema.optional("Melons", &Data::Melons);
    schema.optional("YesNo", &Data::YesNo);
    schema.optional("clip", &Data::clip);
    schema.optional("sceneFinishs", &Data::sceneFinishs);
    schema.optional("timeDelays", &Data::timeDelays);
    schema.optional("nodeManage", &Data::nodeManage);
}

void words::describe(Schema& schema) {
    schema.optional("contents", &words::contents);
    schema.optional("btnWords", &words::btnWords);
    schema.optional("contentAnswer", &words::contentAnswer);
    schema.optional("fullContentAnswer", &words::fullContentAnswer);
}

} // namespace lessons
