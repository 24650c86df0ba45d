#pragma once

#include "engine/ui/Label.h"

namespace engine {

/// Brings the characters of its node's label in one after another, in game time. It follows the label's text as it
/// changes, and leaves the label as it found it.
class TextEffect final : public Component {
public:
    /// In scenes: pop, wave, typewriter, fade or drop.
    enum class Style { Pop, Wave, Typewriter, Fade, Drop };

    struct Slot {
        static void describe(Schema& schema);

        Style style = Style::Pop;
        float seconds = 0.35F; ///< Of one character's move.
        float stagger = 0.05F; ///< From one character's start to the next one's.
        float longest = 1.2F;  ///< A long text is hurried, so that its last character has started by then.
    };

    static void describe(Schema& schema);

    /// From its beginning. Started on a hidden node, it waits to be shown. An unknown slot does nothing.
    void play(int slot = 0);
    /// Puts every character in its place. Hiding the node does the same.
    void stop();
    bool isPlaying() const { return playing_.has_value(); }

    List<Slot> slots{Slot{}};
    bool playOnShow = false; ///< The first slot.

private:
    void onShow() override;
    void onHide() override { stop(); }
    void onLateFrame() override;

    std::optional<Slot> playing_;
    float elapsed_ = 0;
};

} // namespace engine
