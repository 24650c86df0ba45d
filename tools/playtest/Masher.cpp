#include "playtest/Masher.h"

#include "engine/ui/Canvas.h"
#include "playtest/Driver.h"
#include "playtest/Sight.h"

namespace playtest {

using engine::Vec2;

namespace {

constexpr float kDragChance = 0.2F;
constexpr float kSwipeChance = 0.1F;
constexpr float kPairChance = 0.25F;
constexpr float kSameSpotChance = 0.5F;
constexpr float kStrayChance = 0.15F;
constexpr float kLongRestChance = 0.08F;

constexpr float kLongestSwipe = 400; ///< Pixels along each axis.
constexpr float kLongestDragSeconds = 0.3F;
constexpr float kShortRestSeconds = 1;
constexpr float kLongRestSeconds = 6;

} // namespace

void Masher::act() {
    const Vec2 point = somethingTappable();
    if (happens(kDragChance)) {
        const Vec2 end = somewhereToDrop();
        driver_.drag(point, end, between(0, kLongestDragSeconds));
    } else if (happens(kSwipeChance)) {
        driver_.swipe(point, {between(-kLongestSwipe, kLongestSwipe), between(-kLongestSwipe, kLongestSwipe)});
    } else {
        driver_.tap(point);
        if (happens(kPairChance)) {
            driver_.tap(happens(kSameSpotChance) ? point : somethingTappable());
        }
    }
}

float Masher::restSeconds() {
    return between(0, happens(kLongRestChance) ? kLongRestSeconds : kShortRestSeconds);
}

float Masher::between(float from, float to) {
    // The standard distributions differ from one library to the next.
    constexpr std::uint64_t kSteps = 1 << 24;
    return engine::mix(from, to, static_cast<float>(dice_() % kSteps) / kSteps);
}

Vec2 Masher::anywhere() {
    return {between(0, engine::kScreenSize.x), between(0, engine::kScreenSize.y)};
}

Vec2 Masher::somethingTappable() {
    const std::vector<Aim> aims = Sight().tappables();
    return aims.empty() || happens(kStrayChance) ? anywhere() : aims[dice_() % aims.size()].point;
}

Vec2 Masher::somewhereToDrop() {
    const std::vector<Vec2> points = Sight().landmarks();
    return points.empty() || happens(kStrayChance) ? anywhere() : points[dice_() % points.size()];
}

} // namespace playtest
