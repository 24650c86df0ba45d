#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Painter;

/// Something drawn in its node's rectangle. Under an overlay canvas it is drawn on the screen; anywhere else, through
/// the camera. A disabled graphic is neither drawn nor hit.
class Graphic : public Component {
public:
    static void describe(Schema& schema);

    void setAlpha(float alpha) { color.a = alpha; }

    /// `painter` is set to this node's space.
    virtual void draw(Painter& painter) = 0;

    Color color;
    bool catchesPointer = true; ///< Alpha 0 is hit all the same; scale 0 is not.
    bool additive = false;      ///< Adds its light to what lies beneath, as a glow does.
    int order = 0;              ///< Added to its canvas's order. Higher is drawn later; equal ones go by scene order.
};

} // namespace engine
