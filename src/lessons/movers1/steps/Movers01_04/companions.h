#pragma once

#include "core/Prelude.h"

// What `Movers01_04` looks for on its own node.
namespace lessons::movers0104 {

/// A label for each question, on the play page and on the end page, and an object for each that comes up once the
/// question is answered.
class controlNumber final : public Component {
public:
    static void describe(Schema& schema);

    void readMonth(int i);
    void readMonthEnd(int i);
    /// Shows the question's object two seconds later, for good.
    void readAndViewContent(int i);
    void readAndViewContentEnd(int i);

    List<std::string> Months;
    Ref<Label> sttMonth;
    Ref<Label> sttMonthEnds;
    List<Ref<Node>> soundContents;    ///< An entry may be empty.
    List<Ref<Node>> soundContentEnds; ///< On the end page.

private:
    void showLater(const List<Ref<Node>>& objects, int i);
};

/// The completed sentence under the review's picture, which fades in twice.
class PopUpEnd final : public Component {
public:
    static void describe(Schema& schema);

    void ShowPop(const std::string& text);

    Ref<Label> showText;
    Ref<Node> PopUpMove;
};

} // namespace lessons::movers0104
