#pragma once

#include "engine/scene/ValueType.h"
#include "pack/data/Value.h"

namespace pack {

/// A node among its relatives, in which references can be followed before there is a scene.
class Outline {
public:
    /// The top of a template, or of a scene when `node` has nothing but `children`.
    explicit Outline(const Value& node) { describe(node); }
    Outline() = default;
    Outline(const Outline&) = delete;
    Outline(Outline&&) = default;

    const Value& value() const { return value_; }
    const std::vector<Outline>& children() const { return children_; }
    std::string path() const;

    /// Throws unless `reference`, written on this node, leads to what `type` asks for. Gives it as a text.
    Value checkReference(const Value& reference, const engine::ValueType& type, bool inList) const;
    /// Throws unless the action's target declares the operation.
    void checkAction(const Value& action) const;

private:
    struct Tree;
    using Found = std::vector<const Outline*>;

    void describe(const Value& node);
    Found resolve(const Value& reference) const;
    void collectNames(Texts& names) const;
    const Outline& top() const { return parent_ ? parent_->top() : *this; }
    const Outline* namedParent() const { return parent_ && !parent_->name_.empty() ? parent_ : nullptr; }

    Value value_;
    std::string name_;
    const Outline* parent_ = nullptr;
    std::vector<Outline> children_;
};

} // namespace pack
