#pragma once

#include "core/Prelude.h"

// What `Movers01_04` looks for on its own node.
namespace lessons::movers0104 {

/// A label for each question, on the play page and on the end page, and something to show once it is answered.
class controlNumber final : public Component {
public:
    static void describe(Schema& schema);

    void readMonth(int i) { sttMonth->setText(Months[i]); }
    void readMonthEnd(int i) { sttMonthEnds->setText(Months[i]); }
    /// Shows the question's object a moment later, and leaves it shown.
    void readAndViewContent(int i) { showLater(soundContents, i); }
    void readAndViewContentEnd(int i);

    List<std::string> Months;
    Ref<Label> sttMonth;
    Ref<Label> sttMonthEnds;
    List<Ref<Node>> soundContents;    ///< An entry may be empty.
    List<Ref<Node>> soundContentEnds; ///< For the review; an entry may be empty.

private:
    void showLater(const List<Ref<Node>>& objects, int i);
};

/// The completed sentence of the review, which fades in twice.
class PopUpEnd final : public Component {
public:
    static void describe(Schema& schema);

    void ShowPop(const std::string& text);

    Ref<Label> showText;
    Ref<Node> PopUpMove;
};

} // namespace lessons::movers0104
