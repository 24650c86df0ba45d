/*
 * Flips the app's two sound switches: kiki picks one by name, any name but btnSoundBG meaning the
 * effects, and controlBtn then shows the button of each pair that matches its switch.
 */
#include "grade/scaffold/SoundPanel.h"

namespace lessons::grade {

void SoundPanel::describe(Schema& schema) {
    schema.required("btnAa", &SoundPanel::btnAa);
    schema.required("btnAb", &SoundPanel::btnAb);
    schema.required("btnBa", &SoundPanel::btnBa);
    schema.required("btnBb", &SoundPanel::btnBb);
    schema.required("soundManager", &SoundPanel::soundManager);
}

void SoundPanel::kiki(std::string_view name) {
    if (name == "btnSoundBG") {
        toggleMusic();
    } else {
        toggleEffects();
    }
    controlBtn();
}

void SoundPanel::toggleMusic() {
    // Flipped first, because SoundManager::playBg tests the switch and would otherwise start
    // nothing.
    app().EFFECT_SOUND_BG = !app().EFFECT_SOUND_BG;
    if (app().EFFECT_SOUND_BG) {
        soundManager->playBg();
    } else {
        soundManager->pauseBg();
    }
}

void SoundPanel::toggleEffects() {
    app().SOUND_ENABLE = !app().SOUND_ENABLE;
    if (!app().SOUND_ENABLE) {
        // A voice already playing is left to finish, while SoundManager::play refuses new ones.
        soundManager->stopEff();
    }
}

void SoundPanel::controlBtn() {
    btnAa->node().setShown(app().SOUND_ENABLE);
    btnAb->node().setShown(!app().SOUND_ENABLE);
    btnBa->node().setShown(app().EFFECT_SOUND_BG);
    btnBb->node().setShown(!app().EFFECT_SOUND_BG);
}

} // namespace lessons::grade
