#pragma once

#include "engine/paint/BrushedGraphic.h"

namespace engine {

/// Paints under the finger, whatever lies above it. A stroke lasts from a press to its release.
class PaintSurface final : public BrushedGraphic {
public:
    PaintSurface() { catchesPointer = false; }
    static void describe(Schema& schema);

    /// Takes the last stroke back. Only that one is remembered.
    void undo();
    void reset();

private:
    void beginStroke() override { beforeStroke_ = ink(); }
    void extendStroke(Vec2 from, Vec2 to) override { brush(from, to, Effect::Ink); }

    std::optional<Ink> beforeStroke_;
};

} // namespace engine
