#pragma once

#include "core/Prelude.h"

namespace lessons {

/// A line that grows with the score.
class ScoreLine : public Component {
public:
    static void describe(Schema& schema);

    Ref<Node> Line;
    float H = 15; ///< The line's height.
    float f = 2;  ///< Its width for each per cent.

protected:
    void onStart() override { stretchTo(0); }
    void stretchTo(float percent) { Line->setSize({f * percent, H}); }
};

/// The plain score line of the phonics games.
class BarBase final : public ScoreLine {
public:
    void getPercent(float vsize) { stretchTo(vsize); }
};

/// A score line with marks along it. The mark that a score earns lights up with a burst, and stays lit.
class BarControl final : public ScoreLine {
public:
    static void describe(Schema& schema);

    void getPercent(float vsize);
    /// The same, but the star flies to the mark first.
    void getPercentStar(float vsize);
    /// `getPercentStar`, for a bar that has a star.
    void call(float vsize);
    /// Shows or hides the whole bar, with a click.
    void scale(Vec3 _scale);
    /// The mark that a percentage earns.
    int getID(float vsize) const;
    void callColor(int _stt);

    List<Ref<Image>> images; ///< The marks, lowest first. They are authored dark or clear, and turn white.
    Ref<Node> effects;       ///< Carries the burst's particles.
    int Type = 0;            ///< Chooses the thresholds: 0 and 3 have three marks, 1 has four and 2 has six.
    Ref<Node> star;          ///< Its `ItemClick.oldPos`, taken as a world position, is where it flies from.
    bool isZeroScale = false;

private:
    void onStart() override;
    void hideStar();
};

} // namespace lessons
