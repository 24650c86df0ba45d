#pragma once

#include "effects/boards/scene/SceneBoard.h"

namespace lessons {

// The scene boards whose scenes stay once they are shown, in the order of the content, until all are on show together.

/// Starts after a pause for the closing narration, and says each right answer. The label keeps the scene's text.
class StandFinishTVMovers02_16 final : public SceneBoard {
public:
    StandFinishTVMovers02_16() : SceneBoard({.firstStep = 3}) {}

private:
    void showStep(int step, int item) override;
};

/// Names the things that the child put into each scene: its children from the third on, by their `ItemClick` ids. The
/// first two children are the places of the things, in the order they were found; a place may hold a mark, its child
/// "Missed", that shows only when nothing was found for it.
class CollectedThingsBoard : public SceneBoard {
protected:
    using SceneBoard::SceneBoard;

    int thingCount(int scene) const;
    /// Shows the mark of each place of the scene that holds nothing, and hides the others.
    void markEmptyPlaces(int scene) const;
    const std::string& thing(int scene, int number) const;
    Sound clipOf(const std::string& thing) const;
    /// Shows and says the scene's only thing. The button will then read "Play Again".
    void nameSingleThing(int scene);
};

/// A scene should hold two things, which are said with "and" between them. Fewer make the button read "Play Again".
class StandFinishTVPreStarters01_10 final : public CollectedThingsBoard {
public:
    StandFinishTVPreStarters01_10() : CollectedThingsBoard({.hostAfterButton = config::MOVE}) {}

private:
    void showStep(int step, int item) override;

    void namePair(int scene);
    void nameNothing();
};

/// A scene holds one thing at most. Each step brings the scene of its own entry of the list to the front, so that a
/// recap after a miss, or in the order asked, shows the right answers and not the first scenes.
class StandFinishTVStarters01_17 final : public CollectedThingsBoard {
private:
    void showStep(int step, int item) override;
};

} // namespace lessons
