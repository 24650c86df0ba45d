#pragma once

#include "engine/input/Input.h"
#include "playtest/Session.h"
#include "playtest/Target.h"

#include <algorithm>
#include <cstdint>

namespace playtest {

struct Aim;

/// A session with a child's finger and eyes. Every gesture goes through the real hit test and takes a few frames.
///
/// A gesture waits up to `kReachSeconds` for its target to be visible and uncovered, and otherwise throws `Failure`
/// with the reason. Of several nodes with the name, it takes the first that it can reach, tappable ones first.
class Driver : public Session {
public:
    static constexpr float kReachSeconds = 5;

    explicit Driver(Options options = {});

    void tap(const Target& target);
    /// Taps one target and then the other within a frame, as a quick child does while the machine is busy: the
    /// player takes in both taps together at the start of the next frame.
    void tapTogether(const Target& first, const Target& second);
    /// Taps if the target can be reached right now, and tells whether it could.
    bool tryTap(const Target& target);
    /// Takes hold of `from`, carries it for `seconds` and lets go over the middle of `to`.
    void drag(const Target& from, const Target& to, float seconds = 0.2F);
    /// A quick drag by so many pixels.
    void swipe(const Target& from, engine::Vec2 by);

    void press(const Target& target);
    /// Moves the finger to the target's middle in steps; with nothing pressed, the mouse hovers there.
    void moveTo(const Target& target, float seconds = 0.1F);
    void release();

    /// Holds a key for a frame, or for so many seconds.
    void key(engine::Key key, float seconds = 0);
    void type(std::string_view text);

    /// Lets a `Masher` play. The seed decides what it does.
    void mash(float seconds);
    /// The first line of the trace that a `Masher` can have caused, or none. Its quick pairs of taps may ask for a
    /// clip while the same clip still sounds.
    std::size_t mashedFrom() const { return mashedFrom_; }
    void noteMashing() { mashedFrom_ = std::min(mashedFrom_, lines().size()); }
    /// As the session's, and once a `Masher` has played, all that follows counts as its doing.
    void forgetRecords() {
        Session::forgetRecords();
        mashedFrom_ = mashedFrom_ == SIZE_MAX ? SIZE_MAX : 0;
    }

    /// Whether a node of that name, or with that end of its path, is shown, not scaled to nothing, and on the stage.
    bool sees(std::string_view name) const;
    /// Whether a label that can be seen holds the text.
    bool seesText(std::string_view text) const;
    /// The text, without tags, of the first label on or below the node.
    std::string textOf(std::string_view name) const;
    /// Whether the target can be reached right now and something responds there.
    bool canTap(const Target& target) const;
    /// A visible node if there is one, else a hidden one.
    engine::Node& node(std::string_view name) const;
    /// The visible labels and what can be tapped, a line each.
    std::string look() const;

private:
    Aim reach(const Target& target);
    engine::Vec2 locate(const Target& target);
    void pressAt(engine::Vec2 point);
    void slideTo(engine::Vec2 point, float seconds);

    engine::Vec2 finger_;
    engine::Ref<engine::Node> held_;
    std::uint64_t mashSeed_;
    std::size_t mashedFrom_ = SIZE_MAX;
};

} // namespace playtest
