#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace playtest {

class Driver;
struct Aim;

/// A child at the screen, in one of two moods. In earnest it listens, picks what goes with the word that it heard, and
/// otherwise what it has tried least; that takes it to the later stages of a lesson. In a wild mood it taps, drags and
/// swipes at anything, often twice. Its dice are its own, so it does not change what the lesson draws.
class Masher {
public:
    /// The seed also decides how often the child is wild: from seldom to mostly.
    Masher(Driver& driver, std::uint64_t seed);

    /// Ends early, between two gestures, once `isEnough` holds.
    void play(float seconds, const std::function<bool()>& isEnough = {});

    /// Whether it ever touches the buttons that replay, repeat, pause or mute a lesson. Even then it seldom does.
    bool usesControls = true;

private:
    void actWildly();
    void actInEarnest();
    void carry(const Aim& piece);
    void rest(float seconds);
    /// Lets the lesson finish what it is saying.
    void listen();
    /// Weighs the last choices by what the trace shows of them from that line on.
    void learnFrom(std::size_t firstLine);
    /// Notes the clips and texts that have come since the last time.
    void readTrace();

    std::vector<Aim> choices();
    /// The one that has been tried least under that heading; a fitting one counts as tried less.
    const Aim& pick(const std::vector<Aim>& aims, const std::string& heading,
                    const std::function<bool(engine::Node&)>& fits);
    bool goesWithCue(engine::Node& node) const;

    float between(float from, float to);
    bool happens(float chance) { return between(0, 1) < chance; }
    engine::Vec2 anywhere();
    engine::Vec2 somethingTappable();
    engine::Vec2 somewhereToDrop();

    Driver& driver_;
    std::mt19937_64 dice_;
    float wildChance_;
    std::int64_t lastFrame_ = 0;
    std::size_t unreadLine_;
    std::vector<std::string> cues_;      ///< The latest clips and texts, in lower case, the newest last.
    std::map<std::string, float> tries_; ///< Below zero for a choice that was praised.
    std::vector<std::string> lastChoices_;
};

} // namespace playtest
