#pragma once

#include "core/Prelude.h"

namespace lessons {

/// A writing pad that steps through letters or strokes. The current one plays its animation, or blinks if it has none,
/// and the others rest.
class Write final : public Component {
public:
    static void describe(Schema& schema);

    void Next();
    void Pre();
    /// Shows the pad for `_count`.
    void GLow();

    /// Each is a picture, or has an animator with a state of the item's name and one with "_none" after it.
    List<Ref<Node>> Games;
    int _count = 0; ///< The current item; outside the list, none.
    Ref<Node> btnNext;
    Ref<Node> btnPre;
    Ref<Label> txtNumber;

private:
    void onStart() override { GLow(); }
};

} // namespace lessons
