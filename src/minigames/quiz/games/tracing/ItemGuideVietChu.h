#pragma once

#include "core/Prelude.h"

namespace lessons {

class WordController;

/// A guide point of a stroke. The first one pulses until the finger comes down on it, and each hops away as the finger
/// reaches it.
class ItemGuideVietChu final : public Component {
public:
    static void describe(Schema& schema);

    /// Pulses and rocks without end.
    void beckon();
    /// From then on it takes no touches.
    void hopAway();
    void ResetItem();
    /// Appends its place to stroke `inputCurrentLine`, while a letter is being laid out.
    void AddPos();

    Ref<Image> img; ///< Its size is how near the finger must come.
    int inputCurrentLine = 0;
    Vec2 localPosStart;

private:
    void onCreate() override;
    void onPointerDown(const Pointer& pointer) override;
    void onPointerEnter(const Pointer& pointer) override;

    bool isFirst() const { return node().siblingIndex() == 0; }
    void fallAway();

    Ref<WordController> _wordController;
};

} // namespace lessons
