#pragma once

#include "core/Prelude.h"

namespace lessons {

/// A ball with a word on it, which swells under the pointer. Tapped, it says "yes" or "no" on the `EventManager`; the
/// ball with the word that is asked for grows and bursts in the middle.
class BallClick final : public Component {
public:
    static void describe(Schema& schema);

    void effectActionYes();

    Vec3 beginVector; ///< Its scale when it was created.
    std::string wordContent;

private:
    void onCreate() override;
    void onPointerEnter(const Pointer& pointer) override;
    void onPointerExit(const Pointer& pointer) override;
    void onTap(const Pointer& pointer) override;

    bool responds() const;
    void burst();
    void vanish();

    Tween swell_;
    bool popped_ = false;
};

} // namespace lessons
