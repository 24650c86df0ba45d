/*
 * Works out a node's pose and rectangle by climbing the chain of `space_` pointers on each call;
 * no result is stored, so a change to a parent shows at once. Only the anchored position is kept,
 * and the local one is derived from it through the anchors and the parent's size. World setters
 * convert back through the parent, and rotations about z alone take a shortcut that adds degrees
 * instead of multiplying matrices.
 */
#include "engine/scene/Transform.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>

#include <cmath>

namespace engine {
namespace {

bool isFlat(Vec3 degrees) {
    return degrees.x == 0 && degrees.y == 0;
}

glm::mat4 turnOf(Vec3 degrees) {
    const Vec3 radians = degrees * kRadiansPerDegree;
    return glm::eulerAngleYXZ(radians.y, radians.x, radians.z);
}

Vec3 anglesOf(const glm::mat4& turn) {
    Vec3 radians;
    glm::extractEulerAngleYXZ(turn, radians.y, radians.x, radians.z);
    return radians / kRadiansPerDegree;
}

Matrix rotationMatrix(Vec3 degrees) {
    // Exact comparisons pick the cheap paths. A turn of 90 about z gives the axes (0, 1, 0) and
    // (-1, 0, 0).
    if (degrees == Vec3{}) {
        return {};
    }
    if (isFlat(degrees)) {
        const float sine = std::sin(degrees.z * kRadiansPerDegree);
        const float cosine = std::cos(degrees.z * kRadiansPerDegree);
        return {{cosine, sine, 0}, {-sine, cosine, 0}};
    }
    const glm::mat4 m = turnOf(degrees);
    return {{m[0].x, m[0].y, m[0].z}, {m[1].x, m[1].y, m[1].z}, {m[2].x, m[2].y, m[2].z}};
}

float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

bool isCollapsed(float scale) {
    return std::abs(scale) < 1e-12F;
}

Vec3 divideOr(Vec3 value, Vec3 scale, Vec3 fallback) {
    return {isCollapsed(scale.x) ? fallback.x : value.x / scale.x,
            isCollapsed(scale.y) ? fallback.y : value.y / scale.y,
            isCollapsed(scale.z) ? fallback.z : value.z / scale.z};
}

} // namespace

Vec3 Transform::position() const {
    return space_ != nullptr ? space_->toWorld(localPosition()) : localPosition();
}

void Transform::setPosition(Vec3 position) {
    if (space_ == nullptr) {
        setLocalPosition(position);
        return;
    }
    // `toLocal` gives 0 along a collapsed axis, which would move the node there, so the present
    // coordinate is kept instead.
    const Vec3 scale = space_->worldScale();
    const Vec3 wanted = space_->toLocal(position);
    const Vec3 present = localPosition();
    setLocalPosition({isCollapsed(scale.x) ? present.x : wanted.x, isCollapsed(scale.y) ? present.y : wanted.y,
                      isCollapsed(scale.z) ? present.z : wanted.z});
}

Vec3 Transform::worldScale() const {
    return space_ != nullptr ? space_->worldScale() * scale_ : scale_;
}

Vec3 Transform::rotation() const {
    const Vec3 outer = space_ != nullptr ? space_->rotation() : Vec3{};
    // Angles add up only when the parent is unturned or both turn about z alone: 30 and 40 give
    // 70, and 350 and 20 give 370, unwrapped. Otherwise the matrices are multiplied, the parent's
    // on the left.
    return isFlat(outer) && (outer.z == 0 || isFlat(rotation_)) ? outer + rotation_
                                                                : anglesOf(turnOf(outer) * turnOf(rotation_));
}

void Transform::setRotation(Vec3 degrees) {
    const Vec3 outer = space_ != nullptr ? space_->rotation() : Vec3{};
    // The inverse of `rotation`: under a parent at 30, a wanted 70 is stored as 40. The transpose
    // of a pure rotation is its inverse.
    rotation_ = isFlat(outer) && (outer.z == 0 || isFlat(degrees))
                    ? degrees - outer
                    : anglesOf(glm::transpose(turnOf(outer)) * turnOf(degrees));
}

void Transform::stretch() {
    anchors_ = {{0, 0}, {1, 1}};
    size_ = {};
    anchoredPosition_ = {};
}

Vec2 Transform::fullSize() const {
    // Anchors that meet in a point ignore the parent's size. With anchors from 0 to 1, a parent
    // 200 wide and a size of -20 give 180.
    return space_ == nullptr || anchors_.min == anchors_.max ? size_ : size_ + space_->fullSize() * anchors_.size();
}

Vec2 Transform::anchorPoint() const {
    if (space_ == nullptr) {
        return {};
    }
    // Where the pivot falls between the anchors, measured from the parent's pivot as a fraction of
    // its size. Anchors at 1 under a centred pivot give 0.5, so 100 in a parent 200 wide. A zero
    // fraction saves the climb for the parent's size.
    const Vec2 fromParentPivot = anchors_.min + anchors_.size() * pivot_ - space_->pivot_;
    return fromParentPivot == Vec2{} ? Vec2{} : space_->fullSize() * fromParentPivot;
}

Box Transform::rect() const {
    const Vec2 size = fullSize();
    return {-size * pivot_, size - size * pivot_};
}

Matrix Transform::localMatrix() const {
    const Matrix turn = rotationMatrix(rotation_);
    return {turn.x * scale_.x, turn.y * scale_.y, turn.z * scale_.z, localPosition()};
}

Matrix Transform::worldMatrix() const {
    return space_ != nullptr ? space_->worldMatrix() * localMatrix() : localMatrix();
}

Vec3 Transform::toLocal(Vec3 world) const {
    // Undoes the outermost parent first, then this node's offset, turn and scale. Dot products
    // with the unscaled axes reverse the turn.
    const Vec3 offset = (space_ != nullptr ? space_->toLocal(world) : world) - localPosition();
    const Matrix turn = rotationMatrix(rotation_);
    return divideOr({dot(offset, turn.x), dot(offset, turn.y), dot(offset, turn.z)}, scale_, {});
}

void Transform::setSpace(const Transform* parent, bool keepWorldPose) {
    if (!keepWorldPose) {
        space_ = parent;
        return;
    }
    // All three must be read before `space_` changes, as they are computed through the old parent.
    const Vec3 place = position();
    const Vec3 turn = rotation();
    const Vec3 scale = worldScale();
    space_ = parent;
    setPosition(place);
    setRotation(turn);
    // A world scale of 2 under a parent of 4 becomes 0.5. Where the new parent is collapsed, the
    // local scale stays.
    scale_ = parent != nullptr ? divideOr(scale, parent->worldScale(), scale_) : scale;
}

// `space_` is left out, so the receiver stays under its own parent.
void Transform::copyPose(const Transform& other) {
    anchoredPosition_ = other.anchoredPosition_;
    rotation_ = other.rotation_;
    scale_ = other.scale_;
    size_ = other.size_;
    pivot_ = other.pivot_;
    anchors_ = other.anchors_;
}

} // namespace engine
