#pragma once

#include "templates/review/items.h"

namespace lessons::review {

/// Three pictures that slide in from the right, of which the child taps one. They are named "Touch" or "DouleTouch".
/// In a game with a scene for each question, they stay where their scenes hold them.
class PictureChoice {
public:
    explicit PictureChoice(ReviewGame& game) : game_(game) {}

    /// Gives each picture the answer id of the question with its index.
    void giveIds() const;
    /// Shuffles the three for `deal`.
    void choose(const List<Ref<Node>>& three, bool parksAll);
    /// Waits for the answer from now on. Pictures that do not slide stay off the stage.
    void deal(int firstSlot, bool slides) const;
    void _Touch(Node& item, const std::string& word) const;

private:
    ReviewGame& game_;
    List<Ref<Node>> _allChoins; ///< By slot.
};

} // namespace lessons::review
