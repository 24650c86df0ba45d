#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

/// Fills its rectangle with what the front camera sees, as a mirror does. Only the newest picture is held, in memory.
/// Hiding or destroying it stops the camera.
class CameraView final : public Graphic {
public:
    CameraView();
    ~CameraView() override;
    static void describe(Schema& schema);

    /// Starts the last of the cameras that face the user, if there is one, at about that size in pixels.
    void startFrontCamera(Vec2 size);
    void stop();
    void draw(Painter& painter) override;

    Ref<Node> standIn; ///< Shown while there is no picture.

private:
    struct Filming;

    void onFrame() override;
    void onHide() override { stop(); }

    std::unique_ptr<Filming> filming_;
};

} // namespace engine
