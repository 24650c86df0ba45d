#pragma once

#include "engine/assets/Decoding.h"
#include "engine/assets/MediaRoom.h"
#include "engine/assets/Picture.h"
#include "engine/draw/Surface.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A layer of ink over its node's rectangle, which the finger adds to or rubs off with a round brush. The ink takes the
/// graphic's colour. All of it is kept in memory, so it works with no display. Its shape is decoded on another thread:
/// until it is in, which a simulated clock finds in the next frame, what the brush does is kept and laid on once it
/// is, and the surface tells the share that it had before.
class BrushedGraphic : public Graphic {
public:
    static void describe(Schema& schema);

    /// How much of the shape is inked, from 0 to 1.
    float inkedShare() const;
    /// Whether its shape is in, and the brush takes.
    bool isShaped() const { return !shaping_; }
    void draw(Painter& painter) override;

    Picture shape;         ///< Stretched over the rectangle; ink holds only where it is opaque. None is all of it.
    float brushWidth = 60; ///< In screen pixels.
    bool followsFinger = true;

protected:
    enum class Effect { Ink, Rub };

    /// The finger has come down.
    virtual void beginStroke() {}
    /// It has gone from one screen point to another; at the start of a stroke they are the same.
    virtual void extendStroke(Vec2 from, Vec2 to) = 0;

    /// Takes up the node's present size and `shape`, and inks all of it or none.
    void startOver(bool inked);
    void brush(Vec2 fromScreen, Vec2 toScreen, Effect effect);

    /// One move of the brush, in the surface's pixels.
    struct Stroke {
        Vec2 from;
        Vec2 to;
        float radius = 0;
        Effect effect = Effect::Ink;
    };
    /// What the brush changes.
    struct Ink {
        platform::Picture pixels;
        std::int64_t amount = 0;     ///< The sum of their alphas.
        std::vector<Stroke> waiting; ///< Brushed before the shape was in, and laid on once it is.
    };
    Ink ink() const { return {surface_.pixels(), amount_, waiting_}; }
    void setInk(Ink ink);

    void onCreate() override { startOver(false); }
    /// The strokes that waited for the shape have been laid on.
    virtual void strokesLaid() {}

private:
    void onFrame() final;
    void onHide() final { finger_.reset(); }

    /// Starts decoding `shape` at that size, unless the limits are known already.
    void readShape(platform::PixelSize size);
    /// Takes up the shape once it is decoded.
    void takeShape();
    void setLimits(const platform::Picture* source);
    std::optional<Vec2> toPixels(Vec2 screen) const;
    void lay(const Stroke& stroke);

    MediaRoom room_;
    Surface surface_;
    std::vector<std::uint8_t> limits_; ///< The most alpha that each pixel takes.
    std::int64_t capacity_ = 0;        ///< Their sum.
    std::int64_t amount_ = 0;
    std::optional<Vec2> finger_; ///< Where it was last, during a stroke.
    std::optional<Decoding> shaping_;
    std::vector<Stroke> waiting_;
    bool inkedWhenShaped_ = false;            ///< Whether the start over that waits for it inks all.
    std::shared_ptr<PictureData> shapedFrom_; ///< The shape that the limits were read from, or are being read from.
    platform::PixelSize shapedAt_;            ///< And at what size.
};

} // namespace engine
