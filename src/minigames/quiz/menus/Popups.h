#pragma once

#include "engine/widgets/Button.h"
#include "minigames/quiz/menus/BaseUIMenu.h"

namespace lessons {

/// The page that turns between two rounds. Its animation calls `ChangeNewWave`, and then `Pop`.
class TransitionPopup final : public BaseUIMenu {
public:
    static void describe(Schema& schema);

    void Init(const MenuParameters& parameters) override;
    /// Raises `GameEvent::DoneTransition`.
    void ChangeNewWave();

    Sound AudioClipPaperMove;
};

/// Shows what the child has found in a frame and says its word. Then it closes and raises `GameEvent::DoneShowItem`.
class ShowItemPopup final : public BaseUIMenu {
public:
    static void describe(Schema& schema);

    /// Takes a picture, a clip and a text.
    void Init(const MenuParameters& parameters) override;

    Ref<Node> Eff;   ///< Shown once the frame has landed.
    Ref<Node> Khung; ///< The frame.
    Ref<Image> ImageItem;
    Ref<Label> TextItem;

private:
    void onHide() override;
    Routine sayAndClose(Sound clip);
};

/// Catches every tap while a game speaks or judges.
class BlockUIPoup final : public BaseUIMenu {};

/// Shows that the microphone is listening.
class RecordingPopup final : public BaseUIMenu {};

/// A panel outside the menu stack, whose button hides it and lets game time run again.
class PausePopup final : public Component {
public:
    static void describe(Schema& schema);

    Ref<Button> btnContinue;

private:
    void onStart() override;
};

} // namespace lessons
