#pragma once

#include "engine/animation/Keyframes.h"

namespace engine {

/// The value that each animated property had before anything played, in the order in which the tracks name them.
struct RestPose {
    static void describe(Schema& schema);

    List<float> values;
    List<Picture> pictures;
};

/// A set of animations bound to the nodes that they move.
class Rig {
public:
    /// Fills in what `rest` lacks from the nodes as they stand.
    Rig(Node& root, const Table<Animation>& animations, RestPose& rest);
    ~Rig();

    /// Starts a change from the present pose to that of another animation, or with -1 to the rest pose. What only the
    /// old animation drove goes back to rest.
    void changeTo(int animation);
    /// Makes the next change take every property back to rest, whoever moved it.
    void releaseAll();
    /// `weight` is how far the change has come. From 1 on, only what the animation drives is written.
    void pose(float seconds, float weight);

private:
    struct Slot;
    struct Curve;
    class Binder;

    void write(Slot& slot, float value);

    std::vector<Slot> slots_;
    std::vector<std::vector<Curve>> curves_; ///< By animation.
    List<Picture> pictures_;                 ///< A picture property's value is an index into these.
    std::vector<std::pair<Ref<Node>, bool>> switches_;
    int animation_ = -1;
    bool changing_ = false;
};

} // namespace engine
