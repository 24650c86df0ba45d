#pragma once

#include "core/data/Placement.h"
#include "core/widgets/WordButtons.h"

namespace lessons {

/// Word buttons on a grid whose shape depends on how many there are.
class WordGrid : public WordButtons {
public:
    static void describe(Schema& schema);

    /// Makes the buttons and calls `PlayGameBall`.
    void Play();
    /// Shows the buttons and opens the input.
    virtual void PlayGameBall() = 0;
    /// Whether `headPos` places that many buttons.
    bool hasLayoutFor(int buttons) const {
        return headPos.Pos.hasIndex(buttons - 1) && layoutFor(buttons).girdPos.count() >= buttons;
    }

    float scaleWord = 0.7F; ///< Of a new button.
    headpos::HeadPos headPos;

    // Scenes may set these as they do for a `createBall`; they have no effect.
    int isFly = 0;
    float sizeBall = 70;

protected:
    const headpos::Pos& layoutFor(int buttons) const { return headPos.Pos[buttons - 1]; }
};

/// All the words fly into the grid, one after another.
class GirdWord final : public WordGrid {
public:
    void PlayGameBall() override;
    /// Every button grows from nothing: in half a second, or in a whole one.
    void showDrop();
    void showDropThree();

private:
    void grow(float seconds);
};

/// The words slide in from the right: all of them, or the one that is asked for among two others.
class ItemGird final : public WordGrid {
public:
    /// The buttons stay where they were made.
    void PlayGameBall() override;
    void showDrop();
    /// Button `N` and two others, in random order. The rest go out of sight.
    void showDropThree(int N);
    List<Ref<Node>> getItems(Ref<Node> wordFilter) const;

private:
    void slideIn(const List<Ref<Node>>& buttons, float fromX) const;
};

} // namespace lessons
