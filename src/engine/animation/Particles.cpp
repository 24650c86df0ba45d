/*
 * Emits particles, moves them in game time and draws them as quads. `play` throws a burst and
 * opens a round. Each late frame moves the living particles and then streams new ones by `rate`
 * until `duration` is over, which ends the round or, with `loop`, plays it again. Random values
 * come from a state of the emitter's own that `onCreate` sets, and hiding the node drops all
 * particles.
 */
#include "engine/animation/Particles.h"

#include "engine/base/RunVar.h"
#include "engine/draw/Geometry.h"
#include "engine/draw/Painter.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

RunVar<std::uint64_t> emittersMade;

} // namespace

ENGINE_COMPONENT(Particles, "Particles");

void Particles::describe(Schema& schema) {
    Graphic::describe(schema);
    schema.optional("pictures", &Particles::pictures);
    schema.optional("colors", &Particles::colors);
    schema.optional("playOnShow", &Particles::playOnShow);
    schema.optional("burst", &Particles::burst);
    schema.optional("rate", &Particles::rate);
    schema.optional("duration", &Particles::duration);
    schema.optional("loop", &Particles::loop);
    schema.optional("lifetime", &Particles::lifetime);
    schema.optional("speed", &Particles::speed);
    schema.optional("direction", &Particles::direction);
    schema.optional("spread", &Particles::spread);
    schema.optional("gravity", &Particles::gravity);
    schema.optional("drag", &Particles::drag);
    schema.optional("spin", &Particles::spin);
    schema.optional("size", &Particles::size);
    schema.optional("endScale", &Particles::endScale);
    schema.optional("fade", &Particles::fade);
    schema.operation("play", &Particles::play);
    schema.operation("stop", &Particles::stop);
    schema.operation("clear", &Particles::clear);
}

void Particles::play() {
    if (!isLive()) {
        return;
    }
    // A burst alone needs no stream, so `duration` matters only with `loop` or a `rate`.
    emitting_ = loop || rate > 0;
    roundSeconds_ = 0;
    emit(burst);
}

void Particles::clear() {
    stop();
    particles_.clear();
}

void Particles::draw(Painter& painter) {
    const Matrix space = painter.space();
    // The largest size that these settings allow, at which one sheet per picture is requested:
    // `size` from 10 to 20 with `endScale` 1.5 gives 30.
    const float largest = std::max(size.x, size.y) * std::max(endScale, 1.0F);
    std::vector<const Sheet*> sheets;
    for (const Picture& picture : pictures) {
        sheets.push_back(particles_.empty() ? nullptr
                                            : painter.sheetOf(picture, sizeInside(picture.size(), {largest, largest})));
    }
    for (const Particle& particle : particles_) {
        const bool hasPicture = pictures.hasIndex(particle.picture);
        const Sheet* sheet = hasPicture ? sheets[particle.picture] : nullptr;
        // A particle without a picture passes a null sheet to `quad`, so one whose picture has no
        // sheet yet is left out instead of being drawn in the same way.
        if (hasPicture && sheet == nullptr) {
            continue;
        }
        const float lived = particle.age / particle.lifetime;
        // `fade` is the share of life, at its end, over which the alpha falls. At 0.25 it stays 1
        // until 0.75 of the life, and at 0.9 it is 0.1 / 0.25 = 0.4.
        const float alpha = fade > 0 ? std::min((1 - lived) / fade, 1.0F) : 1;
        const Vec2 shape = hasPicture ? sizeInside(pictures[particle.picture].size(), {1, 1}) : Vec2{1, 1};
        painter.setSpace(space *
                         flatPose(particle.position, particle.degrees, particle.size * mix(1.0F, endScale, lived)));
        painter.quad(sheet, boxAround({}, shape), color * particle.color * Color{}.withAlpha(alpha));
    }
}

void Particles::onCreate() {
    constexpr std::uint64_t kScatter = 0x9e3779b97f4a7c15;
    chanceState_ = ++*emittersMade * kScatter;
}

void Particles::onShow() {
    if (playOnShow) {
        play();
    }
}

void Particles::onHide() {
    clear();
}

void Particles::onLateFrame() {
    if (!isPlaying()) {
        return;
    }
    const float seconds = gameClock().frameSeconds();
    move(seconds);
    // While the clock rests no round may end, or a `loop` with `duration` 0 would burst in each
    // frame.
    if (emitting_ && seconds > 0) {
        stream(seconds);
    }
}

void Particles::move(float seconds) {
    // The exponential keeps the slowing independent of the frame rate: the factors of two half
    // frames multiply to that of a whole one.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept - Vec2{0, gravity * seconds};
        particle.position += particle.velocity * seconds;
        particle.degrees += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return !(particle.age < particle.lifetime); });
}

void Particles::stream(float seconds) {
    // Fractions of a particle are carried over: a `rate` of 90 at 1/60 s adds 1.5, so 1 and 2 are
    // emitted in turn. The cap keeps the cast to `int` in range.
    owed_ += rate > 0 ? std::min(rate * seconds, float{kMostParticles}) : 0;
    const float due = std::floor(owed_);
    owed_ -= due;
    emit(static_cast<int>(due));

    roundSeconds_ += seconds;
    if (roundSeconds_ >= duration) {
        stop();
        if (loop) {
            play();
        }
    }
}

void Particles::emit(int count) {
    const Box area = node().rect();
    // Once `kMostParticles` are alive, the rest of the count is dropped.
    for (; count > 0 && particles_.count() < kMostParticles; --count) {
        // A `direction` of 90 with a `spread` of 60 gives angles from 60 up to 120 degrees.
        const float angle = (direction + spread * (chance() - 0.5F)) * kRadiansPerDegree;
        // The lifetime is at least one frame, so `draw` does not divide by zero.
        particles_.push_back({.position = {between({area.min.x, area.max.x}), between({area.min.y, area.max.y})},
                              .velocity = Vec2{std::cos(angle), std::sin(angle)} * between(speed),
                              .degrees = spin == Vec2{} ? 0 : between({0, 360}),
                              .spin = between(spin),
                              .size = between(size),
                              .lifetime = std::max(between(lifetime), kFrameSeconds),
                              .picture = oneOf(pictures.count()),
                              .color = colors.empty() ? Color{} : colors[oneOf(colors.count())]});
    }
}

/// From 0 up to but not including 1.
float Particles::chance() {
    constexpr std::uint64_t kMultiplier = 6364136223846793005;
    constexpr unsigned kBits = 20;
    // The product wraps at 64 bits. The high bits are used because the low ones of such a
    // generator repeat after few steps. Twenty bits fit a float exactly, so the greatest result,
    // 1048575 / 1048576, is not rounded up to 1.
    chanceState_ = chanceState_ * kMultiplier + 1;
    return static_cast<float>(chanceState_ >> (64 - kBits)) / (1U << kBits);
}

} // namespace engine
