#pragma once

#include "core/Prelude.h"

namespace lessons {

/// A bonus panel. Its prizes slide in one a second, each landing with a sound and a burst. After the last one the host
/// is told, if the node has a `Brige`.
class WinBonus final : public Component {
public:
    static void describe(Schema& schema);

    void beginshow();
    void showEffects(Ref<Node> item);
    /// Silent while the channel is missing, hidden or disabled.
    void playSound(Sound clip);

    List<Ref<Node>> items; ///< Child 0 of each has the particles, and child 1 is what slides.
    List<Vec3> begin;      ///< Where each lands.
    Ref<AudioChannel> audio;
    List<Sound> clips; ///< The first is the landing.

private:
    void onStart() override;
};

} // namespace lessons
