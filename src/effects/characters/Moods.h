#pragma once

#include "core/config.h"

namespace lessons {

/// A mascot that is happy or sad for a while and then calms down. Every change of mood schedules its own return.
class MoodHolder : public Component {
public:
    enum Mood { kIdle, kHappy, kSad };

    static void describe(Schema& schema);

    void smile() { feelAWhile(kHappy); }
    void sad() { feelAWhile(kSad); }
    virtual void feel(int n) = 0;

    List<Ref<Node>> childs; ///< A figure for each mood.
    float Delay;            ///< Seconds until it is idle again.

protected:
    explicit MoodHolder(float delay) : Delay(delay) {}

    virtual void feelAWhile(Mood mood);
    void showOnlyFigure(int n);
};

/// The review game's mascot, which shows its mood by a move, and by a figure if it has one for each.
class spine final : public MoodHolder {
public:
    spine() : MoodHolder(config::CHANGE) {}
    static void describe(Schema& schema);

    void feel(int n) override;
    void ShowBone(std::string_view action);

    Vec3 scale{1, 1, 1};
    List<std::string> STMOVEs{"stand", "right", "sad"};

private:
    void onStart() override;
};

/// A mascot made of one figure for each mood.
class pimzo final : public MoodHolder {
public:
    pimzo() : MoodHolder(kMoodSeconds) {}

    void feel(int n) override { showOnlyFigure(n); }

private:
    static constexpr float kMoodSeconds = 3;

    void onCreate() override { feel(kIdle); }
    void feelAWhile(Mood mood) override;
};

} // namespace lessons
