/*
 * Plays a slide as a chain of delayed steps, in which one step schedules the next: grow the
 * picture, read the text, shrink the picture, then the same for a second one if there is one.
 * Pictures, labels, sounds, times and icons are parallel lists, indexed by text. All delays go
 * through `later`, so `cancelSteps` can drop the whole chain together with the colouring of words.
 * A tap on an icon does just that, reads its text again, and tells the show through an event how
 * much time the slide still needs.
 */
#include "vocabulary/slides/VocabsTween.h"

#include "core/BrigeTween.h"
#include "core/config.h"
#include "core/events/EventManager.h"
#include "core/nodeLists.h"
#include "vocabulary/playAloud.h"

namespace lessons {

namespace {
constexpr int kFirst = 0;
constexpr int kSecond = 1;
constexpr float kGrownScale = 1.1F;
constexpr float kStepSeconds = 1.5F; ///< Between one step of the slide and the next.
constexpr float kWordSeconds = 0.4F;
constexpr float kSecondsAfterLastWord = 1;
} // namespace

ENGINE_COMPONENT(VocabsTween, "VocabsTween");

void VocabsTween::describe(Schema& schema) {
    schema.required("images", &VocabsTween::images);
    schema.required("words", &VocabsTween::words);
    schema.required("sounds", &VocabsTween::sounds);
    schema.required("timePlays", &VocabsTween::timePlays);
    schema.required("audioSound", &VocabsTween::audioSound);
    schema.required("soundReads", &VocabsTween::soundReads);
    schema.optional("IsTwo", &VocabsTween::IsTwo);
    schema.operation("ReadSoundOne", &VocabsTween::ReadSoundOne);
    schema.operation("ReadSoundTwo", &VocabsTween::ReadSoundTwo);
}

// The texts are saved before any reading colours the labels; `ProcessContent` and `putToRest`
// write them back from here.
void VocabsTween::onCreate() {
    for (const Ref<Label>& label : words) {
        _Sword.push_back(label->text());
    }
    highlights_.resize(words.size());
}

void VocabsTween::Start() {
    // Steps still pending would colour words or scale pictures after the slide was put to rest.
    cancelSteps();
    // Silent until the first reading, where `playAloud` sets the volume back to 1.
    audioSound->volume = 0;
    hideAll(soundReads);
    for (int text = 0; text < words.count(); ++text) {
        putToRest(text);
    }
    later(config::CHANGE, [this] { beginScene(); });
}

void VocabsTween::beginScene() {
    // Cleared only now, after the delay, and not in `Start`. From here until `readTwo`, a tap on
    // the first icon asks for the slide's whole time.
    IsTwo = false;
    BrigeTween::scale(images[kFirst], kGrownScale, config::MOVE);
    later(kStepSeconds, [this] { readOne(); });
}

void VocabsTween::readOne() {
    ProcessContent(kFirst);
    later(timePlays[kFirst], [this] { scaleBegin(); });
}

// The first icon appears once the reading time is over. A slide with one picture ends its sequence
// here.
void VocabsTween::scaleBegin() {
    soundReads[kFirst]->show();
    BrigeTween::scale(images[kFirst], 1, config::MOVE);
    if (hasSecond()) {
        later(kStepSeconds, [this] { BeginReadTwo(); });
    }
}

void VocabsTween::BeginReadTwo() {
    BrigeTween::scale(images[kSecond], kGrownScale, config::MOVE);
    later(kStepSeconds, [this] { readTwo(); });
}

void VocabsTween::readTwo() {
    ProcessContent(kSecond);
    soundReads[kSecond]->show();
    // From now on the first icon no longer leads on to the second text, and the show starts this
    // slide afresh when it comes back to it.
    IsTwo = true;
    later(timePlays[kSecond], [this] { scaleEnd(); });
}

void VocabsTween::scaleEnd() {
    BrigeTween::scale(images[kSecond], 1, config::MOVE);
}

void VocabsTween::ReadSoundOne() {
    // If the second text is still to come, the slide needs its whole time again; otherwise half is
    // enough.
    EventManager::TriggerEvent(IsTwo ? VOCABSEvent::COUNTINUE : VOCABSEvent::PAUSE);
    cancelSteps();
    ProcessContent(kFirst);
    animateIcon(kFirst, "SoundRun");
    later(kStepSeconds, [this] { StopSoundNormal(); });
    if (hasSecond()) {
        putToRest(kSecond);
    }
}

// If the second text has not been read, the cancelled sequence is taken up again here. After a tap
// the icon stops at 1.5 seconds, the second picture grows at 3 and its reading starts at 4.5.
void VocabsTween::StopSoundNormal() {
    animateIcon(kFirst, "normal");
    if (hasSecond() && !IsTwo) {
        later(kStepSeconds, [this] { BeginReadTwo(); });
    }
}

void VocabsTween::ReadSoundTwo() {
    cancelSteps();
    ProcessContent(kSecond);
    animateIcon(kSecond, "SoundRun");
    putToRest(kFirst);
    later(kStepSeconds, [this] { StopSoundNormalTwo(); });
}

void VocabsTween::StopSoundNormalTwo() {
    animateIcon(kSecond, "normal");
    // Sent when the icon stops, not at the tap, so the show's halved time counts from this moment.
    EventManager::TriggerEvent(VOCABSEvent::COUNTINUE);
}

// The steps are timed from the start of the clip. Five words are marked at 0, 0.4, 0.8, 1.2 and
// 1.6 seconds; the loop leaves `seconds` at 2, so the whole text turns red at 3 and is restored at
// 4.5. Nothing is cancelled here: a caller that interrupts a reading must do that first.
void VocabsTween::ProcessContent(int text) {
    playAloud(audioSound, sounds[text]);
    // The saved text goes back before the highlight begins on the label, in case an earlier
    // reading was cut off halfway.
    words[text]->setText(_Sword[text]);
    WordHighlight& highlight = highlights_[text];
    highlight.begin(words[text]);
    highlight.clear();
    float seconds = 0;
    for (int word = 0; word < highlight.wordCount(); ++word, seconds += kWordSeconds) {
        later(seconds, [this, text] { changeColor(text); });
    }
    later(seconds + kSecondsAfterLastWord, [this, text] { finishEffect(text); });
}

void VocabsTween::changeColor(int text) {
    highlights_[text].markWord("red", "black");
}

void VocabsTween::finishEffect(int text) {
    highlights_[text].markAll("red");
    later(kStepSeconds, [this, text] { finishTween(text); });
}

void VocabsTween::finishTween(int text) {
    highlights_[text].restore();
}

void VocabsTween::putToRest(int text) {
    // A scaling still under way would go on and overwrite the scale set next.
    tween::cancel(images[text]);
    images[text]->setLocalScale(1);
    words[text]->setText(_Sword[text]);
    animateIcon(text, "normal");
}

void VocabsTween::animateIcon(int text, std::string_view state) {
    // The check matters because `putToRest` also runs for icons that `Start` has just hidden.
    if (Animator& icon = *soundReads[text]->get<Animator>(); icon.isLive()) {
        icon.play(state);
    }
}

void VocabsTween::later(float seconds, std::function<void()> step) {
    scheduled_.push_back(after(seconds, std::move(step)));
}

void VocabsTween::cancelSteps() {
    // The list is emptied before the cancelling begins. It also holds steps that have already run,
    // since nothing else removes them.
    std::ranges::for_each(std::exchange(scheduled_, {}), &Tween::cancel);
}

} // namespace lessons
