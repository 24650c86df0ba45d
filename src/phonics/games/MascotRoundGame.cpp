/*
 * Adds optional trimmings to the base's round steps, mostly by calling the base and then acting on
 * the mascot. Only prepare and showProgress test isCallMini before using the mascot: without a
 * summoned figure, its calls do nothing. A scene that sets isCallMini must also supply the bar.
 */
#include "phonics/games/MascotRoundGame.h"

#include "core/sound/PlayMp3.h"
#include "effects/bars/BarControl.h"
#include "engine/animation/TextEffect.h"

namespace lessons {
void MascotRoundGame::describe(Schema& schema) {
    RoundGame::describe(schema);
    schema.optional("isCallMini", &MascotRoundGame::isCallMini);
    schema.optional("isNoColor", &MascotRoundGame::isNoColor);
    schema.optional("colors", &MascotRoundGame::colors);
    schema.optional("bar", &MascotRoundGame::bar);
}

void MascotRoundGame::prepare() {
    if (isCallMini) {
        mascot_.summon(*scenesGame[kPlayPanel]);
    }
}

std::string MascotRoundGame::labelFor(const std::string& word) const {
    return isNoColor ? lowerCase(word) : inTwoColours(word);
}

void MascotRoundGame::startMusic() {
    PlayMp3::beginOn(*scenesGame[kPlayPanel]);
}

void MascotRoundGame::tintPanels(Color tint) {
    for (const Panel panel : {kPlayPanel, kFinishPanel}) {
        scenesGame[panel]->get<Image>()->color = tint;
    }
}

void MascotRoundGame::tintForWord() {
    // An empty list means no tinting at all; otherwise sceneHas checks that the list reaches this
    // word before it is indexed.
    if (!colors.empty() && sceneHas(colors.count(), word(), "colour for word")) {
        tintPanels(colors[word()]);
    }
}

void MascotRoundGame::stepGamescene() {
    RoundGame::stepGamescene();
    mascot_.hide();
}

void MascotRoundGame::readSoundLoop() {
    RoundGame::readSoundLoop();
    restSpeaker();
    after(config::MOVE, [this] { SoundPlay(); });
}

void MascotRoundGame::cheerSoon() {
    after(config::MOVE, [this] { mascot_.cheer(); });
}

void MascotRoundGame::showRightAnswer() {
    cheerSoon();
    // The mascot adds config::CHANGE to the rule's delay; without it, nothing is added.
    after(rules().rightTapToResult + (isCallMini ? config::CHANGE : 0), [this] { ShowContentResult(); });
}

void MascotRoundGame::presentWord() {
    RoundGame::presentWord();
    const Ref<Node> content = contentItem[word()];
    // The text effect takes the place of the pulse, so a content item gets one or the other.
    if (const auto letters = content->get<TextEffect>()) {
        letters->play();
    } else {
        pulse(content, pulseScale());
    }
    mascot_.hide();
}

void MascotRoundGame::comBackGame() {
    RoundGame::comBackGame();
    mascot_.hide();
}

void MascotRoundGame::showProgress() {
    if (isCallMini) {
        mascot_.hide();
        // Both counts become floats before the division, so 3 rounds of 8 give 37.5 and not 0.
        bar->get<BarBase>()->getPercent(static_cast<float>(_count) / static_cast<float>(wordCount()) * 100);
    }
}

} // namespace lessons
