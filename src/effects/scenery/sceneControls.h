#pragma once

#include "core/Prelude.h"

namespace lessons {

/// Loads the active scene again, in the background.
void restartActiveScene();

/// Lets a button start the scene afresh.
class RestartScene final : public Component {
public:
    static void describe(Schema& schema);

    void RestartSceneCurrent() { restartActiveScene(); }
};

/// Asks the host to close the player as soon as its scene starts.
class Reset final : public Component {
private:
    void onStart() override;
};

/// A marker that scenes may carry. It does nothing.
class ModeGameController final : public Component {};

} // namespace lessons
