#pragma once

#include "core/Prelude.h"

namespace lessons {

/// Shows its node for a moment. Despite the name, nothing is destroyed.
class autoDestroy final : public Component {
public:
    void play();
};

/// Keeps its node hidden for a while after the start.
class autoHide final : public Component {
public:
    static void describe(Schema& schema);

    float timeDelay = 2; ///< Seconds.

private:
    void onStart() override;
};

/// Blinks its first child, to show that something is being said.
class SoundRead final : public Component {
public:
    void play();

private:
    void onStart() override;
};

} // namespace lessons
