#pragma once

#include "core/Prelude.h"

namespace engine {
class Particles;
}

namespace lessons {

/// Keeps a sound going for as long as its node's particles play.
class callSound final : public Component {
public:
    static void describe(Schema& schema);

    Ref<Particles> parentSystem; ///< Found at the start.
    Ref<AudioChannel> audioContent;

private:
    void onStart() override;
    void onFrame() override;
};

/// Plays its node's audio channel a while after the start.
class autoPlay final : public Component {
public:
    static void describe(Schema& schema);

    void callSound();

    float timeDelay = 1.5F; ///< Seconds.
    bool isLoop = false;    ///< Plays again every three times `timeDelay`.

private:
    void onStart() override;
};

/// Plays its node's audio channel once, a while after the start.
class LoopPlay final : public Component {
public:
    static void describe(Schema& schema);

    float timeDelay = 1.5F; ///< Seconds.
    bool isLoop = false;    ///< Scenes may set it; it has no effect.

private:
    void onStart() override;
};

} // namespace lessons
