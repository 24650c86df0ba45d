/*
 * Runs a card through picture, word, voice and hand hint as a chain of timers and callbacks.
 * `Begin` either starts the video and has the voice follow, or waits and hands the parts to
 * `Entrance`, whose completion leads to `showText` if there is a word and to `readSoundImage` if
 * not. Both ways meet in `showDestroy`, which has the hand asked for. `NONEHAND` goes out as the
 * chain starts and `MOVEHAND` at its end.
 */
#include "vocabulary/cards/VocabMove.h"

#include "core/BrigeTween.h"
#include "core/config.h"
#include "core/events/LearnEvent.h"
#include "effects/cues/flashes.h"
#include "vocabulary/cards/readText.h"
#include "vocabulary/playAloud.h"
#include "vocabulary/tiles/videoAutoRun.h"
#include "vocabulary/video/video.h"

namespace lessons {

namespace {
constexpr int kPicture = 0;
constexpr int kWord = 1;
constexpr float kSecondsToEntrance = 0.65F;
constexpr float kSecondsToVideoVoice = config::CHANGE / 2;
constexpr float kVoiceSeconds = 1;
constexpr float kSecondsAfterReading = 1.5F;
constexpr float kSecondsToHand = 1;
} // namespace

ENGINE_COMPONENT(VocabMove, "VocabMove");
ENGINE_COMPONENT(VocabMove, "com.vocabs.TouchVideo.VocabMove");

void VocabMove::describe(Schema& schema) {
    schema.optional("audioSound", &VocabMove::audioSound);
    schema.required("sounds", &VocabMove::sounds);
    schema.optional("animals", &VocabMove::animals);
    schema.optional("typeMove", &VocabMove::typeMove);
    schema.optional("speed", &VocabMove::speed);
    schema.optional("ProTween", &VocabMove::ProTween).choices(kEaseNames);
    schema.optional("starpop", &VocabMove::starpop);
    schema.optional("isResources", &VocabMove::isResources);
    schema.optional("isMute", &VocabMove::isMute);
    schema.operation("createEffects", &VocabMove::createEffects);
    schema.operation("showEffect", &VocabMove::showEffect);
    schema.operation("soundText", &VocabMove::soundText);
    schema.operation("soundBoom", &VocabMove::soundBoom);
    schema.operation("soundOnMove", &VocabMove::soundOnMove);
    schema.operation("soundOnStartVideo", &VocabMove::soundOnStartVideo);
}

void VocabMove::onCreate() {
    // Assigned by index, so `sounds` must already have entries for the touch and the entrance. The
    // voice stays the card's own.
    if (isResources) {
        sounds[kTouchSound] = packaged::sound("Audio/effects/score");
        sounds[kEntranceSound] = packaged::sound("Audio/effects/jump");
    }
    if (get<video>()) {
        animals[kPicture]->hide();
    } else {
        setBegin();
    }
}

void VocabMove::setBegin() {
    for (const Ref<Node>& part : animals) {
        // A label keeps its scale, so a word that is text can be seen before the entrance is over.
        // Other parts stay shrunk until a step or `showText` scales them.
        if (!part->get<Label>()) {
            part->setLocalScale(0);
        }
    }
}

void VocabMove::Begin() {
    soundOnMove();
    const auto panel = get<video>();
    const auto tile = get<videoAutoRun>();
    if (panel) {
        panel->Start();
    }
    if (tile) {
        tile->Begin();
    }
    if (panel || tile) {
        after(kSecondsToVideoVoice, [this] { readSoundImage(); });
    } else {
        // A card shown again before its picture came in begins its entrance afresh: the one under way neither comes
        // in nor says its word over the new one's.
        toEntrance_.cancel();
        entrance_.abandon();
        // `abandon` gives back positions and rotations but not scales. This has to follow it, as a
        // scale tween still running would undo the shrinking.
        setBegin();
        toEntrance_ = after(kSecondsToEntrance, [this] { showImage(); });
    }
    flash();
    dispatch(LearnEvent::VOCABS, "NONEHAND");
}

void VocabMove::flash() {
    if (const auto burst = node().childCount() > 0 ? node().child(0).get<autoDestroy>() : nullptr) {
        burst->play();
    }
}

void VocabMove::showImage() {
    soundBoom();
    if (animals.hasIndex(kWord)) {
        callTween(typeMove, animals, [this] { showText(); });
        return;
    }
    animals[kPicture]->setLocalScale(0);
    // With beats of 0.2 seconds, an image grows in 2 beats or 0.4 seconds; anything else takes 6
    // beats or 1.2 seconds, with a stop at half size.
    const bool isImage = static_cast<bool>(animals[kPicture]->get<Image>());
    callTween(isImage ? LearnEvent::ZERO_SCALE_TO_NORMAL : LearnEvent::HALF_SCALE_TO_NORMAL, animals,
              [this] { readSoundImage(); });
}

void VocabMove::callTween(int style, List<Ref<Node>> rects, std::function<void()> completion) {
    // `play` abandons as well, but `home` is read before that and must not be a place halfway
    // along.
    entrance_.abandon();
    if (Entrance::endsAtHome(style)) {
        // The closure copies the old `completion` and `rects` before the one is replaced and the
        // other moved from. `endMove` reads the word, so a style that ends at home needs one.
        completion = [=, home = rects[kPicture]->localPosition()] { endMove(rects, completion, home); };
    }
    entrance_.play(*this, {.style = style,
                           .rects = std::move(rects),
                           .beatSeconds = speed,
                           .ease = ProTween,
                           .flash = [this] { flash(); },
                           .done = std::move(completion)});
}

void VocabMove::endMove(const List<Ref<Node>>& rects, const std::function<void()>& completion, Vec3 home) {
    rects[kPicture]->setLocalPosition(home);
    rects[kWord]->setLocalScale(1);
    completion();
}

void VocabMove::showText() {
    animals[kWord]->setLocalScale(1);
    animals[kWord]->getOrAdd<readText>();
    playSound(sounds[kVoice]);
    read(true);
}

void VocabMove::read(bool isShow) {
    const auto reader = animals.hasIndex(kWord) ? animals[kWord]->get<readText>() : nullptr;
    if (!reader) {
        return;
    }
    reader->readContent(reader->get<Label>());
    // `readContent` sets `timeLine`, so it must come first. Four words at half a second each give
    // 4 * 0.5 + 1.5 = 3.5 seconds; with the wait here and the one in `showDestroy`, the hand is
    // asked for 6 seconds after the reading began.
    if (isShow) {
        after(reader->timeLine + kSecondsAfterReading, [this] { showDestroy(); });
    }
}

void VocabMove::readSoundImage() {
    playSound(sounds[kVoice]);
    after(kVoiceSeconds, [this] { showDestroy(); });
}

// Destroys nothing: it is the last wait before the hand hint.
void VocabMove::showDestroy() {
    after(kSecondsToHand, showHand);
}

void VocabMove::showHand() {
    dispatch(LearnEvent::VOCABS, "MOVEHAND");
}

void VocabMove::readRepeat() {
    playSound(sounds[kVoice]);
    // No hint is scheduled after the reading, as this method asks for the hand itself.
    read(false);
    if (const auto tile = get<videoAutoRun>()) {
        tile->run(tile->callAgain());
    }
    if (const auto panel = get<video>()) {
        panel->run(panel->callAgain());
    }
    showHand();
}

void VocabMove::playSound(Sound clip) {
    playAloud(audioSound, std::move(clip));
}

void VocabMove::createEffects() {
    if (starpop) {
        starpop->destroy();
    }
    starpop = BrigeTween::createPrefab(node(), "Prefabs/starPop");
    starpop->setLocalScale(1);
    starpop->hide();
}

// Needs a `starpop`, whether set beforehand or made by `createEffects`.
void VocabMove::showEffect() {
    starpop->show();
    // With one part or three, the star shows where it is and no sound is started here.
    if (animals.count() == kWord + 1) {
        starpop->setLocalPosition(animals[kWord]->localPosition());
        AudioChannel& channel = *starpop->get<AudioChannel>();
        channel.muted |= isMute;
        channel.play();
    }
}

void VocabMove::soundText() {
    if (sounds.count() == kTextSound + 1) {
        playSound(sounds[kTextSound]);
    }
}

} // namespace lessons
