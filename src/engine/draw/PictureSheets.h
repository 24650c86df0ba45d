#pragma once

#include "engine/assets/Decoding.h"
#include "engine/assets/Picture.h"
#include "engine/draw/DrawList.h"

namespace engine {

struct Rasters;

/// Puts pictures on the display at about the size they are shown. Sizes come in steps, so that a picture that grows or
/// shrinks is decoded only a few times, and always on other threads. A sheet goes with its picture.
class PictureSheets {
public:
    explicit PictureSheets(platform::Display& display) : display_(display) {}
    PictureSheets(const PictureSheets&) = delete;
    PictureSheets& operator=(const PictureSheets&) = delete;
    ~PictureSheets();

    /// Drops the sizes that have gone out of use.
    void beginFrame();
    /// The sheet lasts for the frame. While the right size is being decoded, one that is near it stands in. Null when
    /// there is none, or the picture does not decode.
    const Sheet* find(const Picture& picture, Vec2 shownPixels);

    /// Whether a `find` since `beginFrame` came too early for its picture and had no stand-in.
    bool hasGaps() const { return hasGaps_; }
    /// Waits for the sizes that were asked for too early, and makes their sheets. With a deadline it leaves those that
    /// are not done by then. Tells whether any came.
    bool collect(std::optional<Decoding::Deadline> deadline);

private:
    static platform::PixelSize sizeToDecode(Vec2 wanted);
    void dropUnused();
    void dropOutgrown();

    platform::Display& display_;
    std::vector<std::weak_ptr<Rasters>> made_;
    std::vector<std::weak_ptr<PictureData>> awaited_;
    struct Grown {
        std::weak_ptr<PictureData> picture;
        std::int64_t frame; ///< When its new size came.
    };
    std::vector<Grown> grown_;
    bool hasGaps_ = false;
    std::int64_t frame_ = 0;
};

} // namespace engine
