#pragma once

#include "templates/itemevent/BoardLesson.h"

namespace lessons::movers01_18 {

/// A figure asks about a boy or a girl and reads a sentence about them; the child picks the picture that fits. A
/// picker, or in claw mode a claw on a line, carries the picture to a drop point, and only then is the pick judged. A
/// wrong picture is gone until the next question, and the child picks again without limit.
class Movers01_18 final : public BoardLesson {
public:
    Movers01_18();
    static void describe(Schema& schema);

    bool isClaw = false; ///< The claw fetches the picture, in place of the picker.

private:
    enum Item {
        kPicker = 6,
        kBoy = 7,
        kGirl = 11,
        kPickerStop = 12,
        kDrop = 13,
        kAsker = 16,
        kClaw = 17,
        kClawDrop = 18,
        kDropHeight = 19,
    };

    void prepare() override;
    void PlayGame() override;
    void CheckOnItemGame(Node& item) override;
    void showResults(const List<int>& ListEnds) override;

    void carryByPicker(Node& picture);
    void carryByClaw(Node& picture);
    bool isAnswer(const Node& picture, int asked) const;
    /// Praises a right pick and leaves the turn `wait` seconds later.
    void rightPick(float wait);
    /// Comforts a wrong pick and opens the input again `wait` seconds later.
    void wrongPick(float wait);
};

} // namespace lessons::movers01_18
