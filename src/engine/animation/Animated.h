#pragma once

#include "engine/animation/Rig.h"
#include "engine/events/Signal.h"

namespace engine {

/// What animators and skeletons share: named animations, one of which plays on the nodes below in game time. Hidden or
/// disabled it stands still, and once an animation has ended it costs nothing.
class Animated : public Component {
public:
    static constexpr int kAsAuthored = -1;
    static constexpr int kForever = 0;

    static void describe(Schema& schema);

    bool has(std::string_view name) const { return indexOf(name) >= 0; }
    /// In the order they were authored, without their aliases.
    List<std::string> names() const;
    /// The length of one play at speed 1; zero for an unknown name.
    float secondsOf(std::string_view name) const;
    /// False once the last play has ended.
    bool isPlaying() const { return playing_; }

    float speed = 1;
    float blend = 0;                         ///< Seconds over which one animation's pose gives way to the next.
    Signal<const std::string&> completed;    ///< After the last play, with the name that was asked for.
    Signal<const std::string&> eventReached; ///< With the name of an authored event.

protected:
    int indexOf(std::string_view name) const;
    int currentIndex() const { return current_; }
    const std::string& currentName() const { return currentName_; }

    /// From its beginning. An unknown name changes nothing.
    void enter(std::string_view name, int plays = kAsAuthored);
    /// Holds the present pose.
    void halt();
    /// Lets the next `enter` restore the whole authored pose.
    void releasePose() { rig().releaseAll(); }
    void skipNextBlend() { blendsNext_ = false; }
    void replaceAnimations(Table<Animation> animations);
    /// Asks for `step` in every frame, until it returns false.
    void wake();
    virtual bool step(float seconds);

    void onShow() override { wake(); }

    Table<Animation> animations_;
    std::string start_;

private:
    friend class Animations;

    Rig& rig();
    void pose();
    bool reachEvents(double from, double to);
    void finish();

    std::shared_ptr<Rig> rig_;
    RestPose rest_; ///< A declared field, so that a copy made in mid-move has the same pose to return to.
    std::string currentName_;
    int current_ = -1;
    int playsLeft_ = 0;
    unsigned entries_ = 0; ///< Tells whether a callback has started another animation.
    double length_ = 0;
    double time_ = 0;
    double eventsUpTo_ = 0;
    float blendLeft_ = 0;
    bool blendsNext_ = false;
    bool playing_ = false;
    bool awake_ = false;
};

} // namespace engine
