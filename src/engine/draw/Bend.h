#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Bends all that is drawn below its node, as a sheet of paper bends: it is cut along parallel creases, and the strips
/// are moved and shaded. What lies before the first crease or beyond the last is not drawn. Nothing below it catches
/// the pointer.
class Bend final : public Component {
public:
    /// Distances run from `origin` along `across`, in the node's units.
    struct Crease {
        float at;      ///< On the flat sheet.
        float shownAt; ///< Where it is drawn.
        float light;   ///< 1 leaves the colours as they are; less darkens them.
    };

    bool mirrored = false; ///< The content is first mirrored about x = 0, as the far side of a sheet is.
    Vec2 origin;
    Vec2 across{1, 0};    ///< Of length 1.
    List<Crease> creases; ///< In rising order of `at`.
};

} // namespace engine
