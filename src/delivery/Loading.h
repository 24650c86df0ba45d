#pragma once

#include "core/Prelude.h"

namespace lessons {

/// Keeps the child company on the loading screen, as one of the three mascots.
class Loading final : public Component {
public:
    static void describe(Schema& schema);

    /// The mascot makes its third move.
    void call();

    List<float> scales{0.6F, 1, 1}; ///< One for each of `nameBones`.
    Ref<Node> bone;                 ///< The mascot, once the scene has started.

private:
    static inline const List<std::string> nameBones{"Prefabs/Bone/pimzo", "Prefabs/Bone/luloMiddle",
                                                    "Prefabs/Bone/lulo"};

    void onStart() override;
};

} // namespace lessons
