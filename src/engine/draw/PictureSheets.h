#pragma once

#include "engine/assets/Picture.h"
#include "engine/draw/DrawList.h"

namespace engine {

struct Rasters;

/// Puts pictures on the display at about the size they are shown. Sizes come in steps, so that a picture that grows or
/// shrinks is decoded only a few times. A sheet goes with its picture.
class PictureSheets {
public:
    explicit PictureSheets(platform::Display& display) : display_(display) {}
    PictureSheets(const PictureSheets&) = delete;
    PictureSheets& operator=(const PictureSheets&) = delete;
    ~PictureSheets();

    /// Drops the sizes that have gone out of use. `stageScale`, the target's pixels to a screen pixel, is always one of
    /// the steps, so that a backdrop is drawn pixel for pixel.
    void beginFrame(float stageScale);
    /// Null when the picture does not decode. The sheet lasts for the frame.
    const Sheet* find(const Picture& picture, Vec2 shownPixels);

private:
    platform::PixelSize sizeToDecode(PictureData& picture, Vec2 wanted) const;
    void dropUnused();

    platform::Display& display_;
    std::vector<std::weak_ptr<Rasters>> made_;
    std::int64_t frame_ = 0;
    float stageScale_ = 1;
};

} // namespace engine
