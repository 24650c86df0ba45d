/*
 * Works out one page curl in the constructor and hands it out as two bends that share its fold,
 * direction and radius. The corner is first held within the paper's reach, and then the roll that
 * brings it there is found. Both sides go through `shape`, the upper one for the first quarter
 * turn and the under one for the second, and each adds its own flat part.
 */
#include "engine/widgets/book/Curl.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kRadiusPerHeight = 0.12F;
constexpr int kStripsPerSide = 10;
constexpr float kQuarterTurn = kPi / 2;
constexpr float kLightAtRim = 0.62F; ///< Where the paper stands upright.

Vec2 heldWithin(Vec2 point, Vec2 anchor, float reach) {
    return moveTowards(anchor, point, reach).xy();
}

} // namespace

Curl::Curl(Vec2 corner, Vec2 carriedTo)
    : fullRadius_(2 * std::abs(corner.y) * kRadiusPerHeight), reach_(4 * length(corner)) {
    const Vec2 spineEnds[] = {{0, corner.y}, {0, -corner.y}};
    for (const Vec2 end : spineEnds) {
        carriedTo = heldWithin(carriedTo, end, distance(corner, end));
    }
    const float carried = distance(corner, carriedTo);
    // An unmoved corner gives no direction, so the fold then faces straight away from the spine
    // and nothing is divided by zero.
    across_ = carried > 0 ? (corner - carriedTo) / carried : Vec2{std::copysign(1.0F, corner.x), 0};

    // The roll takes its paper from both sides of a sharp fold, and flattens where that would pull at the spine.
    const Vec2 sharpFold = (corner + carriedTo) / 2;
    float rolled = std::min(kPi * fullRadius_, carried);
    for (const Vec2 end : spineEnds) {
        // The sum of these products tells how far the sharp fold lies beyond this spine end. The
        // fold moves back by half the roll, so the roll may be at most twice that.
        const Vec2 slack = (sharpFold - end) * across_;
        rolled = std::min(rolled, 2 * std::max(slack.x + slack.y, 0.0F));
    }
    radius_ = rolled / kPi;
    // With 1 carried and 0.4 rolled, the fold is 0.7 from the corner: 0.4 goes round the roll and
    // 0.3 lies flat behind the fold, which puts the corner at 1.
    fold_ = sharpFold - across_ * (rolled / 2);
}

float Curl::lift() const {
    return fullRadius_ > 0 ? radius_ / fullRadius_ : 0;
}

void Curl::shapeUpperSide(Bend& bend) const {
    shape(bend, 0);
    bend.mirrored = false;
    bend.creases.insert(bend.creases.begin(), {-reach_, -reach_, 1});
}

void Curl::shapeUnderSide(Bend& bend) const {
    shape(bend, kQuarterTurn);
    bend.mirrored = true;
    // Past half a turn the paper runs back, so a point `reach_` beyond the roll lands `reach_`
    // behind the fold.
    bend.creases.push_back({kPi * radius_ + reach_, -reach_, 1});
}

void Curl::shape(Bend& bend, float fromAngle) const {
    bend.origin = fold_;
    bend.across = across_;
    bend.creases.clear();
    for (int crease = 0; crease <= kStripsPerSide; ++crease) {
        const float angle = fromAngle + kQuarterTurn * static_cast<float>(crease) / kStripsPerSide;
        const float light = mix(kLightAtRim, 1.0F, std::abs(std::cos(angle)));
        bend.creases.push_back({radius_ * angle, radius_ * std::sin(angle), light});
    }
}

} // namespace engine
