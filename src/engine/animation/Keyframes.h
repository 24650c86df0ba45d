#pragma once

#include "engine/assets/Picture.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"

// The keyframe format that animators and skeletons share. docs/components.md shows how it is written.
namespace engine {

/// Keys for some properties of one node. A property without keys is left alone.
struct KeyTrack {
    static void describe(Schema& schema);

    std::string node;  ///< A path below the animated node, or the name of any node below it. Empty for itself.
    List<float> times; ///< In seconds. Without them each property's keys are spread evenly.
    int repeat = 1;    ///< The keys run this many times within the animation's length.
    Ease ease = Ease::InOutSine;
    List<Ease> eases; ///< One for each step from key to key, used round and round in place of `ease`.

    List<Vec2> position;
    List<float> x, y, turn, turnY, scale, scaleX, scaleY;
    List<float> dx, dy, tilt; ///< Added to the authored position and turn.
    List<float> zoom;         ///< Multiplies the authored scale.
    List<float> alpha, fill;
    List<Color> color;
    List<bool> shown;
    List<Picture> picture;
};

/// A moment of an animation that calls an operation, tells listeners its name, or both.
struct KeyEvent {
    static void describe(Schema& schema);

    float at = 0;
    std::string name;
    Ref<Node> target;
    std::string call;
    std::string with;
};

struct Animation {
    static void describe(Schema& schema);

    /// `length`, or else the time of the last key or event, or else 1 s for keys that have no times.
    float seconds() const;

    List<std::string> aliases;
    float length = 0;
    bool loop = false;
    int plays = 1;    ///< 0 is for ever, as is `loop`.
    std::string next; ///< Follows the last play. Without one the last pose is held.
    List<KeyTrack> tracks;
    List<KeyEvent> events;
};

} // namespace engine
