#pragma once

#include "core/Prelude.h"

namespace lessons {

namespace headpos {

/// Where a number of items stand, and how large they are.
struct Pos {
    static void describe(Schema& schema);

    List<Vec3> girdPos;
    Vec3 girdscale{1, 1, 1};
};

/// A layout for each number of items.
struct HeadPos {
    static void describe(Schema& schema);

    List<headpos::Pos> Pos; ///< Element n - 1 places n items.
};

} // namespace headpos

/// The layouts in which a phonics game shows the items that were won.
class BuildPos final : public Component {
public:
    static void describe(Schema& schema);

    headpos::HeadPos headPos;
};

/// Remembers an item's local position, so that a lesson can put it back.
class GameClass final : public Component {
public:
    static void describe(Schema& schema);

    Vec3 oldPos;
};

} // namespace lessons
