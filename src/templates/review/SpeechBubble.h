#pragma once

#include "templates/review/items.h"

namespace lessons::review {

/// The bubble in which a review game writes its question. In a game that has no texts, it is left alone.
class SpeechBubble {
public:
    void use(Ref<Node> bubble) { bubble_ = bubble; }
    explicit operator bool() const { return static_cast<bool>(bubble_); }

    void setShown(bool shown) const;
    /// Writes the text, whose letters come in one by one.
    void callSub(std::string text) const;
    /// Only for a bubble whose two children are the label and an arrow.
    void pointArrow(const List<Vec3>& places, int gap) const;

private:
    Ref<Node> bubble_;
};

} // namespace lessons::review
