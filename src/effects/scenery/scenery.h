#pragma once

#include "core/Prelude.h"

// Things in a scene that look after themselves.
namespace lessons {

/// Turns a little further each time it is shown.
class Rotate final : public Component {
public:
    static void describe(Schema& schema);

    float rotationDegree = 180;
    float duration = 0.2F;

private:
    void onShow() override;
};

/// A backdrop that scrolls sideways at an even speed, over and over.
class MoveBG final : public Component {
public:
    static void describe(Schema& schema);

    float ViTriMoveToiPosX = 0; ///< The anchored x at which it starts again.
    float TimeMove = 0;         ///< Seconds of one pass.
    float PosXStart = 0;

private:
    void onStart() override;
};

/// Keeps its image as large as fits in its parent, in the picture's own proportions.
class FixSizeImage final : public Component {
private:
    void onCreate() override;
};

/// Holds its animator back for a while, so that things with the same animation do not move in step.
class AutoAction final : public Component {
public:
    static void describe(Schema& schema);

    float timeDelay = 1.5F;

private:
    void onStart() override;
};

/// How the camera is set for one kind of screen.
struct ResolutionInfor {
    static void describe(Schema& schema);

    std::string NameDevice;
    float Aspect = 0;
    float CamSize = 0;
    float YCam = 0;
    float PerspectiveSize = 60;
    float Scaler = 0;
};

} // namespace lessons
