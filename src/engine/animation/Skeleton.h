#pragma once

#include "engine/events/Signal.h"
#include "engine/scene/Node.h"

namespace engine {

/// A puppet that plays named animations on the nodes below it, in game time. An unknown name is harmless.
class Skeleton final : public Component {
public:
    static constexpr int kAsAuthored = -1;
    static constexpr int kForever = 0;

    static void describe(Schema& schema);

    /// Always from its beginning.
    void play(std::string_view name, int plays = kAsAuthored);
    /// Holds the present pose.
    void stop();
    bool has(std::string_view name) const;
    bool isPlaying() const;
    /// The name that was played last.
    const std::string& animation() const;

    float speed = 1;
    Signal<const std::string&> completed;    ///< After the last play, with the animation's name.
    Signal<const std::string&> eventReached; ///< With the name of an authored event.
};

} // namespace engine
