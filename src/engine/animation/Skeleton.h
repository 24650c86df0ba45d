#pragma once

#include "engine/animation/Animated.h"

namespace engine {

/// A puppet that plays named animations a given number of times. An unknown name is harmless, and what is played on a
/// hidden node begins when it is shown.
class Skeleton final : public Animated {
public:
    /// What the events of one name carry.
    struct EventValues {
        static void describe(Schema& schema);

        std::string text;
        int integer = 0;
        float number = 0;
    };

    static void describe(Schema& schema);

    /// Always from its beginning.
    void play(std::string_view name, int plays = kAsAuthored) { enter(name, plays); }
    /// Holds the present pose.
    void stop() { halt(); }
    /// The name that was played last.
    const std::string& animation() const { return currentName(); }
    /// Empty and zero for an event that was given none.
    EventValues valuesOf(std::string_view event) const;

private:
    void onCreate() override;
    void playAsAuthored(std::string_view name) { play(name); }

    Table<EventValues> eventValues_; ///< "eventValues" in scenes.
};

} // namespace engine
