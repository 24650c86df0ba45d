#pragma once

#include "core/Prelude.h"
#include "core/leaving.h"

namespace lessons {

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
