#pragma once

#include "core/Prelude.h"

namespace lessons {

/// For a lesson that is left while its own button has stopped game time: the next lesson has no button that could end
/// this pause. A pause of the host's is left for the host to end.
void endOwnPause();

/// A lesson's own pause button. It stops game time, and gives way to a button that starts it again.
class PauseGame final : public Component {
public:
    static void describe(Schema& schema);

    void Pause();
    void Play();

    List<Ref<Node>> PauseOBs; ///< The pause button, and what is shown in its place while the lesson is paused.

private:
    void onStart() override;
    void onDestroy() override;

    void showPaused(bool isPaused);

    bool isPaused_ = false;
};

} // namespace lessons
