#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

/// Where a node is: its pose in three dimensions and its rectangle. y is up. Angles are degrees, applied about z, then
/// x, then y. With the default centre anchors and a parent whose pivot is its centre, the anchored position and the
/// local position are the same.
class Transform : public Object {
public:
    Vec3 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vec3 position) { anchoredPosition_ = position; }
    Vec3 localPosition() const { return anchoredPosition_ + Vec3(anchorPoint()); }
    void setLocalPosition(Vec3 position) { anchoredPosition_ = position - Vec3(anchorPoint()); }
    /// In the world. Along an axis that a parent has scaled to zero, setting it changes nothing.
    Vec3 position() const;
    void setPosition(Vec3 position);

    Vec3 localScale() const { return scale_; }
    void setLocalScale(Vec3 scale) { scale_ = scale; }
    void setLocalScale(float scale) { scale_ = Vec3::all(scale); }
    Vec3 worldScale() const;

    /// Returns exactly what was set.
    Vec3 localRotation() const { return rotation_; }
    void setLocalRotation(Vec3 degrees) { rotation_ = degrees; }
    Vec3 rotation() const;
    void setRotation(Vec3 degrees);

    /// The rectangle's size; with stretched anchors, what is added to the stretched size.
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { size_ = size; }
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot) { pivot_ = pivot; }
    Box anchors() const { return anchors_; }
    void setAnchors(Box anchors) { anchors_ = anchors; }
    /// Covers the parent.
    void stretch();
    /// The rectangle in this node's own space.
    Box rect() const;

    Matrix localMatrix() const;
    Matrix worldMatrix() const;
    Vec3 toWorld(Vec3 local) const { return worldMatrix().point(local); }
    Vec3 toLocal(Vec3 world) const;

protected:
    /// Changes the space that this lies in. The tree itself is the node's business.
    void setSpace(const Transform* parent, bool keepWorldPose);
    void copyPose(const Transform& other);

private:
    Vec2 anchorPoint() const;
    Vec2 fullSize() const;

    const Transform* space_ = nullptr;
    Vec3 anchoredPosition_;
    Vec3 rotation_;
    Vec3 scale_{1, 1, 1};
    Vec2 size_;
    Vec2 pivot_{0.5F, 0.5F};
    Box anchors_{{0.5F, 0.5F}, {0.5F, 0.5F}};
};

} // namespace engine
