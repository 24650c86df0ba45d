#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <vector>

namespace engine {

class Bend;
class Graphic;
class Node;

/// A live graphic and where it lies. The pointers hold only until a component is next called.
struct PlacedGraphic {
    /// The point of the node's plane that shows at `screen`; nothing when the node is flattened to a line or a point.
    std::optional<Vec2> toLocal(Vec2 screen) const;
    /// Whether the node's rectangle shows at `screen`, inside the clip.
    bool covers(Vec2 screen) const;

    Graphic* graphic = nullptr;
    Node* node = nullptr;
    Matrix toScreen;                ///< From the node's space to screen pixels, origin at the bottom left.
    Box clip;                       ///< In screen pixels: the stage, narrowed by the masks above.
    float alpha = 1;                ///< Of the canvas groups above, without the graphic's own.
    bool groupsCatchPointer = true; ///< No canvas group above lets the pointer through.
    bool interactable = true;       ///< No canvas group above stops buttons from acting.
    bool onOverlay = false;
    long long order = 0; ///< Its canvas's and its own together.
    const Bend* bend =
        nullptr; ///< The nearest above it. Then `clip` holds before the bending, and `bentClip` after it.
    Box bentClip;
};

/// Every live graphic of the open scenes, the bottommost first: what the camera sees, then the overlays.
std::vector<PlacedGraphic> graphicsInDrawOrder();

} // namespace engine
