#pragma once

#include "core/widgets/WordButtons.h"

namespace lessons {

/// Blows up a balloon for each word of a sentence, and lines them up or lets them fly. The template carries a `Ball`.
class createBall : public WordButtons {
public:
    /// The values of `isFly` for which the balloons stand still. With any other they fly about.
    enum Layout { Column, OneRow, TwoRows };

    static void describe(Schema& schema);

    /// Makes the balloons, hands them to the `BalloonFly` of this node (adding one if need be) and deals them.
    void Play();
    /// Deals the same balloons anew and opens input.
    void PlayGameBall();
    void StopBall();
    /// Shows the label of every balloon.
    void showcontent();

    int isFly = Column;
    float sizeBall = 70; ///< From one balloon to the next.

protected:
    bool namesAfterWords_ = true; ///< Otherwise every balloon keeps the template's name.

private:
    bool standsStill() const { return isFly >= Column && isFly <= TwoRows; }
    /// A column goes by the order of the words, rows by their shuffled slots.
    Vec3 placeOf(int word, int slot) const;
};

} // namespace lessons
