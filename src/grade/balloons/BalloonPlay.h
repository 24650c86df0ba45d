#pragma once

#include "grade/scaffold/controllers.h"

namespace lessons::grade {

/// A play scene with word balloons: the right one bursts, and its word flies down to the board.
class BalloonPlay : public PlayController {
public:
    static void describe(Schema& schema);

    /// Makes the balloons pressable or not; pressable ones start bobbing.
    void activeBongBay(bool on);
    void breakBall();
    void showBay();
    /// The word has reached the board and is hidden again.
    virtual void oncompleteBay() = 0;

    Ref<Node> mcBong;          ///< The speech bubble, with a child "txt".
    Ref<Node> img;             ///< Not read.
    Ref<Node> mcText;          ///< The board, with a child "txt".
    Ref<Node> mcBay;           ///< The flying word, with a child "txt". It shares the balloons' parent.
    List<Ref<Node>> arrBong;   ///< Each has a button and a `WordBalloon`.
    Ref<Button> currentActive; ///< What was pressed last.

protected:
    /// `landing` is the local position at which a flying word reaches the board.
    BalloonPlay(App& app, Vec3 landing, MarkTimes markTimes = {}) : PlayController(app, markTimes), landing_(landing) {}

    /// Clears the stage, and gives each balloon its word and its id.
    void prepareBalloons(const List<std::string>& words);
    /// Bursts the balloon and sends its word on its way. No balloon can be pressed meanwhile.
    void launch(Button& balloon);

private:
    Vec3 landing_;
};

} // namespace lessons::grade
