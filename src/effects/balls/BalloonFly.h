#pragma once

#include "core/Prelude.h"

namespace lessons {

/// A field of balloons that wander about the screen or stand still. It can also offer a choice of three.
class BalloonFly final : public Component {
public:
    static void describe(Schema& schema);

    /// Makes every balloon whole and sets it flying.
    void flyAll();
    /// Sends it from one random point to the next, until `StopFly` or its burst.
    void Fly(Ref<Node> balloon);
    void StopFly();
    /// Shows or hides every balloon.
    void clear(bool ischeck);

    /// Parks every balloon but the three of `getItems`, which take the places that the first three had at the start.
    void view(const std::string& yes);
    /// The first balloon of that name and the first two of other names, in random order.
    List<Ref<Node>> getItems(const std::string& wordFilter) const;

    List<Ref<Node>> Balloons; ///< Each carries a `Ball`.
    bool noneFlay = false;    ///< The balloons stand still.
    int NumberView = 3;       ///< How many places are saved for `view`.

private:
    void onStart() override;

    List<Vec3> _oldPos; ///< World positions.
};

} // namespace lessons
