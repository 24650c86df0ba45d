#pragma once

#include "core/widgets/WordButtons.h"

namespace lessons {

/// The word balloons of a balloon yes/no lesson, one for each content. A stage shows them all, in a column or
/// wandering, and the balloon of the question's own content is the right one.
class gameBall final : public WordButtons {
public:
    static void describe(Schema& schema);

    /// Opens the stage for content `stt`, and the input with it.
    void PlayGameBall(int stt);
    void StopBall();

    Ref<Node> ballCurrent; ///< The right balloon of the present stage.
    bool isFly = false;    ///< They stand in a column rather than wander.
    float sizeBall = 70;   ///< From one balloon of the column to the next.
    float with = 140;      ///< The column's top.
    float xwith = 277;

private:
    void onStart() override;
};

} // namespace lessons
