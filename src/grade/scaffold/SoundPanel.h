#pragma once

#include "engine/widgets/Button.h"
#include "grade/scaffold/SoundManager.h"

namespace lessons::grade {

/// The two toggles in a scene's corner, one for effects and voices and one for music. Each is a child with two icons.
class SoundPanel : public LessonComponent {
public:
    using LessonComponent::LessonComponent;

    static void describe(Schema& schema);

    /// Flips the music for the toggle named "btnSoundBG", and the effects for any other. A voice runs to its end.
    void kiki(std::string_view name);
    /// Shows the switches as they are.
    void controlBtn();

    Ref<Button> btnAa; ///< Effects are on.
    Ref<Button> btnAb; ///< Effects are off.
    Ref<Button> btnBa; ///< Music is on.
    Ref<Button> btnBb; ///< Music is off.
    Ref<SoundManager> soundManager;

private:
    void onStart() override { controlBtn(); }
    void toggleMusic();
    void toggleEffects();
};

} // namespace lessons::grade
