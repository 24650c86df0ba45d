/*
 * Directs two speakers, each with an animator and a speech bubble. `ShowPopUp` silences both and
 * lets one talk, or passes a mood on to all of them. In `Speak`, a mood restarts an animator state
 * and sets a timer that returns it to "none", while the bubble fades separately.
 */
#include "effects/speech/dialogue.h"

#include "core/feedback/motions.h"

namespace lessons {

namespace {
constexpr float kBubbleDelay = 1;
constexpr float kBubbleFadeSeconds = 1.5F;
constexpr int kBubbleFades = 2;
} // namespace

ENGINE_COMPONENT(Speak, "Speak");

void Speak::describe(Schema& schema) {
    schema.required("anim", &Speak::anim);
    schema.required("popup", &Speak::popup);
    schema.required("textContent", &Speak::textContent);
    schema.optional("TIMEDELAY", &Speak::TIMEDELAY);
    schema.optional("showPopup", &Speak::showPopup);
}

void Speak::SpeakContent(const std::string& str) {
    playForAWhile("speak");
    textContent->setText(str);
    // The tween is kept because `hideBubble` must be able to cancel it, even during the delay
    // before the fade.
    bubbleFade_ = fadeInAfresh(popup, kBubbleDelay, kBubbleFadeSeconds).ease(Ease::InSine).repeat(kBubbleFades);
}

void Speak::Smile() {
    hideBubble();
    playForAWhile("smile");
}

void Speak::Sad() {
    playForAWhile("sad");
}

void Speak::Normal() {
    anim->restart("none");
}

void Speak::noneSpeak() {
    Normal();
    hideBubble();
}

void Speak::hideBubble() {
    // A fade still under way would bring the bubble back.
    bubbleFade_.cancel();
    setAlpha(popup, 0);
}

void Speak::playForAWhile(std::string_view state) {
    anim->restart(state);
    after(TIMEDELAY, [this] { Normal(); });
}

ENGINE_COMPONENT(ShowPopUp, "ShowPopUp");

void ShowPopUp::describe(Schema& schema) {
    schema.required("speaks", &ShowPopUp::speaks);
    schema.optional("checks", &ShowPopUp::checks);
}

void ShowPopUp::PlayGame(int check, const std::string& str, const std::string& str2) {
    // With any other number of speakers the call changes nothing, and `isCheck` keeps its earlier
    // value.
    if (speaks.count() != 2) {
        return;
    }
    // Clears the previous line's bubble, which may belong to the speaker who is silent this time.
    onEverySpeaker(&Speak::noneSpeak);
    isCheck = check;
    if (check == 0) {
        speaks[0]->SpeakContent(str);
    } else {
        speaks[1]->SpeakContent(str2);
    }
}

void ShowPopUp::Normal() {
    onEverySpeaker(&Speak::Normal);
}

void ShowPopUp::Smile() {
    onEverySpeaker(&Speak::Smile);
}

void ShowPopUp::Sad() {
    onEverySpeaker(&Speak::Sad);
}

// The member pointer lets every mood share this loop. An empty list does nothing.
void ShowPopUp::onEverySpeaker(void (Speak::*operation)()) {
    for (const Ref<Speak>& speaker : speaks) {
        (*speaker.*operation)();
    }
}

} // namespace lessons
