#pragma once

#include "core/Prelude.h"

// Small records inside views, mascots and balloon lessons.
namespace lessons {

/// What an end-game view shows first, and what it shows last.
struct GameObjects {
    static void describe(Schema& schema);

    List<Ref<Node>> begin;
    List<Ref<Node>> end;
};

/// A mascot's animation and the sound that goes with it.
struct ClipByMove {
    static void describe(Schema& schema);

    int id = 0;
    std::string Move; ///< The animation's name.
    Sound clip;
    bool isLoop = false;
    float time = 0.5F; ///< Seconds.
};

namespace Serializable {

/// A channel and the clips that it reads.
struct Sounds {
    static void describe(Schema& schema);

    Ref<AudioChannel> audioContent;
    List<Sound> clips;
};

} // namespace Serializable

/// The answer labels of a balloon lesson, and the pictures that they lie on.
struct TextList {
    static void describe(Schema& schema);

    List<Ref<Label>> YesNo;
    List<Ref<Image>> melons;
};

} // namespace lessons
