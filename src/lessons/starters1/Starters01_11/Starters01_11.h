#pragma once

#include "templates/itemevent/BoardLesson.h"

namespace lessons::starters0111 {

/// The child hears a word or a sentence and taps the thing in the picture that it names, trying again as often as
/// needed. Every turn counts as found, and the board replays them all.
class Starters01_11 final : public BoardLesson {
public:
    Starters01_11();

    /// Hides every picture at once and shows that one half a second later.
    void speakScene(int sttgame, const List<Ref<Image>>& images);

private:
    /// The entries of `ItemGame`.
    enum Item { kHiddenEachTurn = 3 };

    void PlayGame() override;
    void CheckOnItemGame(Node& item) override;
    void showResults(const List<int>& ListEnds) override;

    void showText(int asked);
};

} // namespace lessons::starters0111
