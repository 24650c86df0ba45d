#pragma once

#include "core/Prelude.h"
#include "engine/widgets/Slider.h"

namespace lessons::developer {

/// Shows on a slider how the scene "TestMain" is read. It never lets that scene in.
class LoadScenceBySlider final : public Component {
public:
    static void describe(Schema& schema);

    Ref<engine::Slider> Slider;

private:
    void onStart() override { run(showLoad()); }
    Routine showLoad();
};

/// Makes the routine that reads the server's address, and never runs it.
class Testurl final : public Component {
private:
    void onStart() override;
};

/// Outlives its scene, switches scenes for buttons, and returns to the scene "TestGame" on Escape.
class TestGame final : public Component {
public:
    static void describe(Schema& schema);

    void ChangeScene(std::string_view name);
    void ChangeScene(int buildIndex);

private:
    void onStart() override;
    void onFrame() override;
    /// A button's argument is a text, so a whole number is taken for an index.
    void changeSceneByText(std::string_view nameOrIndex);
};

} // namespace lessons::developer
