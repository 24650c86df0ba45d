#pragma once

#include "engine/assets/Picture.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A picture in the camera's world, where lengths are units. It fits inside its node's size; on a node without a size
/// it has 100 pixels to the unit. The pointer reaches it through a collider, not as a graphic.
class Sprite final : public Graphic {
public:
    Sprite() { catchesPointer = false; }
    static void describe(Schema& schema);

    /// What it covers, in its node's space.
    Box bounds() const;
    void draw(Painter& painter) override;

    Picture picture;
    bool flipX = false;
    bool flipY = false;
};

} // namespace engine
