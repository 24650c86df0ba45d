#pragma once

#include "engine/assets/Picture.h"
#include "engine/ui/Graphic.h"

#include <cstdint>

namespace engine {

/// Throws small pictures out of its node's rectangle: a burst of confetti, a stream of bubbles. They live in the
/// node's space and in game time, and are gone when it is hidden. Its chance is its own, so that an effect never
/// changes what a lesson draws by lot.
class Particles final : public Graphic {
public:
    static constexpr int kMostParticles = 2000;

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float degrees = 0;
        float spin = 0;
        float size = 0;
        float age = 0;
        float lifetime = 0;
        int picture = 0;
        Color color;
    };

    Particles() { catchesPointer = false; }
    static void describe(Schema& schema);

    /// Starts from the beginning, with a burst. Those in the air fly on. On a hidden node it does nothing.
    void play();
    /// Throws no more. Those in the air fly on.
    void stop() { emitting_ = false; }
    /// Stops, and removes those in the air.
    void clear();
    /// Until the last one is gone.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    /// The oldest first.
    const List<Particle>& particles() const { return particles_; }

    void draw(Painter& painter) override;

    // Each particle takes one of the pictures and colours, and a value between the two ends of each Vec2.
    List<Picture> pictures; ///< Without any, particles are squares.
    List<Color> colors;
    bool playOnShow = true;
    int burst = 20;     ///< Thrown at once, at the start of each round.
    float rate = 0;     ///< Thrown each second of the round.
    float duration = 1; ///< Of a round, in seconds.
    bool loop = false;
    Vec2 lifetime{0.8F, 1.2F};
    Vec2 speed{150, 300};
    float direction = 90; ///< Degrees anticlockwise from the right.
    float spread = 360;   ///< The whole angle of the fan.
    float gravity = 0;    ///< Downwards, in units a second squared.
    float drag = 0;       ///< Speed falls to about a third in 1 / drag seconds.
    Vec2 spin;            ///< Degrees a second. Particles that spin start at any angle.
    Vec2 size{24, 40};    ///< Of the longer side.
    float endScale = 1;   ///< What the size has been multiplied by at the end of a life.
    float fade = 0.3F;    ///< The share of a life, at its end, over which a particle fades out.

private:
    void onCreate() override;
    void onShow() override;
    void onHide() override;
    void onLateFrame() override;

    void move(float seconds);
    void stream(float seconds);
    void emit(int count);
    float chance();
    float between(Vec2 ends) { return mix(ends.x, ends.y, chance()); }
    int oneOf(int count) { return static_cast<int>(chance() * static_cast<float>(count)); }

    List<Particle> particles_;
    bool emitting_ = false;
    float roundSeconds_ = 0;
    float owed_ = 0; ///< The fraction of a particle that the stream has yet to throw.
    std::uint64_t chanceState_ = 0;
};

} // namespace engine
