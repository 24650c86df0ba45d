#pragma once

#include "pack/media/Studio.h"
#include "platform/Picture.h"

namespace pack {

/// A backdrop with pictures and texts on it: a composed picture, or a shot of a video.
class Collage {
public:
    struct Layer {
        std::vector<Media> pictures; ///< Several are shown in turn.
        bool talks = false;          ///< The second picture shows while the voice is loud.
        std::string text;
        std::optional<platform::Rgba> colour;
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
        double bob = 0;
        double start = 0;
        bool covers = false;
    };

    /// The collage with its layers drawn, ready to give frames.
    class Painted {
    public:
        explicit Painted(const Collage& collage);
        platform::Picture frame(double seconds, bool voiceIsLoud) const;

    private:
        const Collage& collage_;
        std::vector<std::vector<platform::Picture>> layers_;
    };

    /// Reads `backdrop`, `layers` and `caption`, whose measures are multiplied by `scale` to give pixels.
    Collage(const Value& recipe, platform::PixelSize size, double scale, const Studio& studio);

    const std::string& key() const { return key_; }

private:
    void addLayer(const Value& recipe, const Studio& studio);

    platform::PixelSize size_;
    double scale_;
    platform::Rgba ground_;
    std::vector<Layer> layers_;
    std::string key_;
};

/// `[width, height]`, or one number for both.
platform::PixelSize readSize(const Value& size);

} // namespace pack
