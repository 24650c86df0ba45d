#pragma once

#include "core/Prelude.h"

// What lessons and games note on their items and drop targets.
namespace lessons {

/// Says who is in a picture, so that the lesson picks the matching speaker and narration.
class Pro final : public Component {
public:
    static void describe(Schema& schema);

    bool Male = false;
    int id = 0;
};

/// Remembers, until the drag ends, that a piece was dropped in its right place.
class CheckTrueDrop final : public Component {
public:
    static void describe(Schema& schema);

    bool TrueOnDrop = false;
};

/// A piece of an arrangement game.
struct ObjItem {
    static void describe(Schema& schema);

    Picture sprite;
    bool onDrop = false; ///< It has been placed.
};

} // namespace lessons
