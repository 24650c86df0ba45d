#pragma once

#include "core/data/DataEditorMore.h"
#include "core/data/Results.h"

namespace lessons {

/// A recap on three boards, which grow one after another. Each says its title and fills with three pictures, naming
/// each. The host is not told.
class StandFinishStarters02 final : public Component {
public:
    static void describe(Schema& schema);

    /// The record's first texts are the titles. `contentTwo` names nine finish scenes, three for each board.
    void PlayEnd(const wordFinish& wordfinish, Ref<DataEditorMore> dataEditor, const List<std::string>& contentTwo);
    /// Fills the next board.
    void gameStep();

    /// The last finish scene of that name; empty when there is none.
    Ref<Node> findGame(std::string_view name) const;
    /// The number of a title's clip; 0 for an unknown title.
    int findSound(std::string_view name) const;
    /// The number of a picture's clip; 0 for an unknown name.
    int findSttSound(std::string_view name) const;

    Ref<Node> btnReplay;
    List<Ref<Node>> game; ///< The boards. Child 0 of each is its title, and children 1 to 3 mark the pictures' places.

private:
    void onStart() override;

    void addPicture(Node& board, int place, const std::string& name);

    wordFinish _wordfinish;
    Ref<DataEditorMore> _dataEditor;
    List<std::string> _contentTwo;
    int _countEnd = 0;
};

} // namespace lessons
