#pragma once

#include "core/Prelude.h"

namespace lessons {

/// Brings the parts of a vocabulary card in, in one of the styles that `LearnEvent` names.
class Entrance {
public:
    struct Settings {
        int style;
        List<Ref<Node>> rects; ///< The picture, the word and a second picture.
        float beatSeconds;     ///< Every time of a style is a multiple of it.
        Ease ease;
        std::function<void()> flash; ///< Some styles call it as the picture appears or lands.
        std::function<void()> done;  ///< Called once; for an unknown style, at once.
    };

    /// Takes the place of an entrance that is under way.
    void play(Component& owner, Settings settings);
    /// Ends an entrance that is under way without completing it. Its parts go back to where they were.
    void abandon();
    /// Whether the style is one that ends by putting the picture exactly at home and showing the word.
    static bool endsAtHome(int style);

    struct Step;

private:
    struct Pose {
        Vec3 position;
        Vec3 rotation;
    };

    void take(const Step& step);
    Tween tweenFor(const Step& step) const;
    void set(const Step& step) const;

    Settings settings_{};
    List<Pose> homes_;
    List<Tween> pending_;
    Tween end_;
};

} // namespace lessons
