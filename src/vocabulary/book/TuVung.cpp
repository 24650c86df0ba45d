/*
 * Performs one reading of a page and holds the book locked meanwhile. ReadContent() locks it and,
 * a moment later, readContent() starts the motions, the effect, the voice and the word colours
 * side by side. Only the colours decide the end: finishEffect() unlocks the book and starts the
 * idle hint, whatever the voice or the effect is still doing. A page can be read many times, so
 * each reading clears up after the one before.
 */
#include "vocabulary/book/TuVung.h"

#include "core/BrigeTween.h"
#include "core/sound/SoundManagerHalk.h"
#include "engine/animation/AuthoredTween.h"
#include "engine/animation/Particles.h"
#include "engine/animation/Skeleton.h"
#include "vocabulary/book/PageBookController.h"

namespace lessons {

namespace {
constexpr const char* kGreen = "#009933";
constexpr const char* kRed = "#CC0033";
constexpr float kTextBoxAlpha = 0.9F;
constexpr int kChildBehindEffect = 1;
constexpr float kSecondsToReading = 0.1F;
constexpr float kSingleWordSeconds = 0.45F;
constexpr float kSecondsAfterLastWord = 0.35F;
} // namespace

ENGINE_COMPONENT(TuVung, "TuVung");
ENGINE_COMPONENT(DelaySkeletonAnimation, "DelaySkeletonAnimation");

void TuVung::describe(Schema& schema) {
    schema.required("stringTiengAnh", &TuVung::stringTiengAnh);
    schema.optional("stringTiengViet", &TuVung::stringTiengViet);
    schema.required("textTiengAnh", &TuVung::textTiengAnh);
    schema.required("textTiengViet", &TuVung::textTiengViet);
    schema.required("VoiceTuVung", &TuVung::VoiceTuVung);
    schema.optional("HieuUngAmThanh", &TuVung::HieuUngAmThanh);
    schema.optional("speedRead", &TuVung::speedRead);
    schema.optional("NamePrefabInResources", &TuVung::NamePrefabInResources);
    schema.optional("viTriEffectXuatHien", &TuVung::viTriEffectXuatHien);
    schema.optional("GameObjStartTween", &TuVung::GameObjStartTween);
    schema.optional("nameThenWaitEffect", &TuVung::nameThenWaitEffect);
    schema.operation("readContent", &TuVung::readContent);
}

void TuVung::onStart() {
    if (const auto box = textTiengAnh->node().findAbove<Image>()) {
        box->setAlpha(kTextBoxAlpha);
    }
    textTiengAnh->setText(stringTiengAnh);
    textTiengViet->setText(stringTiengViet);
    textStart = textTiengAnh;
}

void TuVung::ReadContent() {
    PageBookController::instance->_unActiveHotSpot();
    if (!NamePrefabInResources.empty()) {
        // playEffect() shows this child again, so a page that names an effect needs at least two
        // children.
        node().child(kChildBehindEffect).hide();
    }
    // Found by the name registered in describe(), so the two strings must stay the same.
    performAfter("readContent", kSecondsToReading);
}

void TuVung::readContent() {
    if (GameObjStartTween) {
        for (const Ref<AuthoredMotion>& motion : GameObjStartTween->getAll<AuthoredMotion>()) {
            motion->play();
        }
    }
    if (!NamePrefabInResources.empty()) {
        run(playEffect());
    }
    run(speak());
    highlight();
}

Routine TuVung::playEffect() {
    // The effect of an earlier reading stays on the page until here.
    if (_eff) {
        _eff->destroy();
    }
    _eff = BrigeTween::createPrefab(node(), NamePrefabInResources);
    // A page with an effect must have viTriEffectXuatHien set, and its prefab needs a Particles
    // somewhere below.
    _eff->setLocalPosition(viTriEffectXuatHien->localPosition());
    const Ref<Particles> particles = _eff->findBelow<Particles>();
    particles->play();
    co_await waitSeconds(particles->duration);
    node().child(kChildBehindEffect).show();
    if (!nameThenWaitEffect.empty()) {
        node().findBelow<Skeleton>()->play(nameThenWaitEffect, 1);
    }
}

Routine TuVung::speak() {
    SoundManagerHalk::instance->musicSource->playClip(VoiceTuVung);
    // The second sound waits for the full length of the voice, counted from its start.
    co_await waitSeconds(VoiceTuVung.seconds());
    SoundManagerHalk::instance->PlayClip(HieuUngAmThanh);
}

void TuVung::highlight() {
    words_.begin(textStart);
    // A text of one word, or of none, has nothing to step through: it is all green for 0.45
    // seconds.
    if (words_.wordCount() < 2) {
        words_.markAll(kGreen);
        after(kSingleWordSeconds, [this] { finishEffect(); });
        return;
    }
    words_.clear();
    Steps reading = steps();
    // No index is passed on, so `words_` itself keeps the place from step to step. Three words at
    // 0.4 seconds change colour at 0, 0.4 and 0.8, and the reading ends at 1.2 + 0.35 = 1.55.
    for (int word = 0; word < words_.wordCount(); ++word) {
        reading.then([this] { changeColor(); }).wait(speedRead);
    }
    reading.wait(kSecondsAfterLastWord).then([this] { finishEffect(); });
}

void TuVung::changeColor() {
    words_.markWord(kGreen, kRed);
}

// Without this call `done` would stay false and the book would take no more input. On the last
// page the unlocking also starts the end of the book.
void TuVung::finishEffect() {
    words_.restore();
    PageBookController::instance->_activeHotSpot();
    PageBookController::instance->_playCortinFinger();
}

void DelaySkeletonAnimation::describe(Schema& schema) {
    schema.optional("delay", &DelaySkeletonAnimation::delay);
    schema.required("nameAnimationStart", &DelaySkeletonAnimation::nameAnimationStart);
    schema.optional("intLoop", &DelaySkeletonAnimation::intLoop);
    schema.optional("timeGiua2Animation", &DelaySkeletonAnimation::timeGiua2Animation);
    schema.required("nameAnimationBack", &DelaySkeletonAnimation::nameAnimationBack);
    schema.operation("DelayAnimation", &DelaySkeletonAnimation::DelayAnimation);
}

Routine DelaySkeletonAnimation::DelayAnimation() {
    co_await waitSeconds(delay);
    get<Skeleton>()->play(nameAnimationStart, intLoop);
    // Counted from the start of the first animation, not its end: with a delay of 1 and a gap of
    // 2, the second starts at 3 seconds, however many plays were asked for.
    co_await waitSeconds(timeGiua2Animation);
    get<Skeleton>()->play(nameAnimationBack, Skeleton::kAsAuthored);
}

} // namespace lessons
