#pragma once

#include "engine/animation/Animated.h"

namespace engine {

/// A puppet that plays named animations a given number of times. An unknown name is harmless, and what is played on a
/// hidden node begins when it is shown.
class Skeleton final : public Animated {
public:
    static void describe(Schema& schema);

    /// Always from its beginning.
    void play(std::string_view name, int plays = kAsAuthored) { enter(name, plays); }
    /// Holds the present pose.
    void stop() { halt(); }
    /// The name that was played last.
    const std::string& animation() const { return currentName(); }

private:
    void onCreate() override;
    void playAsAuthored(std::string_view name) { play(name); }
};

} // namespace engine
