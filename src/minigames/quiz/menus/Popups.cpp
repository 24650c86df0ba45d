/*
 * Runs the popups of a quiz round and tells the game through GameEvent how far they are.
 * ShowItemPopup does this by itself: Init starts the frame's tweens and, beside them, the routine
 * that speaks, closes and reports. TransitionPopup waits for its animation to call ChangeNewWave.
 * PausePopup is no menu and only resumes the clock.
 */
#include "minigames/quiz/menus/Popups.h"

#include "minigames/quiz/GameEvent.h"
#include "minigames/quiz/SoundController.h"
#include "minigames/quiz/Utility.h"

namespace lessons {
namespace {

constexpr float kFrameLandingSeconds = 0.5F;
constexpr float kFrameTiltDegrees = -6;
constexpr float kVoiceDelaySeconds = 0.3F;
constexpr float kSilentShowSeconds = 2;

} // namespace

ENGINE_COMPONENT(TransitionPopup, "TransitionPopup");
ENGINE_COMPONENT(ShowItemPopup, "ShowItemPopup");
ENGINE_COMPONENT(BlockUIPoup, "BlockUIPoup");
ENGINE_COMPONENT(RecordingPopup, "RecordingPopup");
ENGINE_COMPONENT(PausePopup, "PausePopup");

void TransitionPopup::describe(Schema& schema) {
    BaseUIMenu::describe(schema);
    schema.optional("AudioClipPaperMove", &TransitionPopup::AudioClipPaperMove);
    schema.operation("ChangeNewWave", &TransitionPopup::ChangeNewWave);
}

void TransitionPopup::Init(const MenuParameters& /*parameters*/) {
    SoundController::I->PlaySound(AudioClipPaperMove);
}

void TransitionPopup::ChangeNewWave() {
    GameEvent::DoneTransition.emit();
}

void ShowItemPopup::describe(Schema& schema) {
    BaseUIMenu::describe(schema);
    schema.required("Eff", &ShowItemPopup::Eff);
    schema.required("Khung", &ShowItemPopup::Khung);
    schema.required("ImageItem", &ShowItemPopup::ImageItem);
    schema.required("TextItem", &ShowItemPopup::TextItem);
}

void ShowItemPopup::Init(const MenuParameters& parameters) {
    Eff->hide();
    // The popup is reused, so size and tilt go back to the start before the tweens run.
    Khung->setLocalScale(0);
    Khung->setLocalRotation({});
    tween::scale(Khung, 1, kFrameLandingSeconds).ease(Ease::OutQuad);
    tween::rotateZ(Khung, kFrameTiltDegrees, kFrameLandingSeconds).ease(Ease::OutQuad).then(this, [this] {
        Eff->show();
    });

    Utility::showAtOwnSize(*ImageItem, parameter<Picture>(parameters, 0));
    TextItem->setText(parameter<std::string>(parameters, 2));
    run(sayAndClose(parameter<Sound>(parameters, 1)));
}

void ShowItemPopup::onHide() {
    // The popup can close before the frame lands: a clip of 0.1 s ends it after 0.4 s, while the
    // landing takes 0.5 s.
    tween::cancel(Khung);
    if (TextItem) {
        TextItem->setText({}); // The popup is kept for the next game.
    }
}

Routine ShowItemPopup::sayAndClose(Sound clip) {
    if (clip) {
        co_await waitSeconds(kVoiceDelaySeconds);
        SoundController::I->PlaySound(clip);
    }
    // A clip of 1.2 s closes the popup after 0.3 + 1.2 = 1.5 s, and no clip after 2 s.
    co_await waitSeconds(clip ? clip.seconds() : kSilentShowSeconds);
    // Closed first, so that whoever hears DoneShowItem finds the popup already gone.
    Pop();
    GameEvent::DoneShowItem.emit();
}

void PausePopup::describe(Schema& schema) {
    schema.required("btnContinue", &PausePopup::btnContinue);
}

void PausePopup::onStart() {
    btnContinue->tapped.connect(this, [this] {
        node().hide();
        gameClock().setTimeScale(1);
    });
}

} // namespace lessons
