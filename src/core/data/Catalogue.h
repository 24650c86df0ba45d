/*
 * Plain records that nest: `SceneData` holds a list of `SceneID`s, and `ItemDictionary` holds its
 * texts, its nodes and a list of `ChildContents`.
 */
#pragma once

#include "core/Prelude.h"

// Records for lists of scenes and of items.
namespace lessons {

struct SceneID {
    static void describe(Schema& schema);

    std::string ID;
    std::string serverID;
    std::string url;
};

struct SceneData {
    static void describe(Schema& schema);

    List<SceneID> SceneId;
};

// Wraps one list of texts, so that a list of these serves as a list of lists.
struct ChildContents {
    static void describe(Schema& schema);

    List<std::string> pros;
};

// Nothing here pairs the entries of the three lists or keeps their lengths equal.
struct ItemDictionary {
    static void describe(Schema& schema);

    List<std::string> contents;
    List<Ref<Node>> Items;
    List<ChildContents> child;
};

} // namespace lessons
