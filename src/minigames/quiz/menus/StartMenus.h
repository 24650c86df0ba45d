#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "minigames/quiz/menus/BaseUIMenu.h"

namespace lessons {

/// Covers the screen while a game loads. Its bar creeps towards 99% by the clock, whatever the downloads do.
class LoadingMenu final : public BaseUIMenu {
public:
    static void describe(Schema& schema);

    void Init(const MenuParameters& parameters) override;

    Ref<Image> Fill;
    Ref<Label> PhanTram; ///< The percentage.

private:
    void onHide() override { filling_.cancel(); }
    void showProgress(float share);

    Tween filling_;
};

/// Lets a tester type a game's id and play it.
class TestGameMenu final : public BaseUIMenu {
public:
    static void describe(Schema& schema);

    Ref<TextInput> InputField;
    Ref<Button> btnPlay;

private:
    void onStart() override;
};

} // namespace lessons
