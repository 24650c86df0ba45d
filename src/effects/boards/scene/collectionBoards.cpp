/*
 * Steps through the finish scenes of three lessons, adding each scene to those already on show.
 * Each showStep first sets up any narration, then shows the scene, has the label read and moves
 * the counter on, at once or after a delay. Two of the boards work out their words from the scene
 * itself: its children name the things, and those names lead to the clips.
 */
#include "effects/boards/scene/collectionBoards.h"

#include "core/feedback/motions.h"
#include "core/relays/ItemClick.h"

namespace lessons {
namespace {
constexpr int kFirstThingChild = 2;
constexpr int kAndChannel = 3;
// In the second list of clips.
constexpr int kAndClip = 0;
constexpr int kNothingClip = 1;

constexpr float kPauseSeconds = 1;
constexpr float kSecondThingSeconds = 1.5F; ///< Until its clip is set, and as long again until it plays.
constexpr float kAdvanceBeforeNextSeconds = 2;
} // namespace

ENGINE_COMPONENT(StandFinishTVMovers02_16, "StandFinishTVMovers02_16");
ENGINE_COMPONENT(StandFinishTVPreStarters01_10, "StandFinishTVPreStarters01_10");
ENGINE_COMPONENT(StandFinishTVStarters01_17, "StandFinishTVStarters01_17");

// The scene goes by the step but the clip by the item: at step 0 with item 2, scene 0 appears
// while clip 2 is read.
void StandFinishTVMovers02_16::showStep(int step, int item) {
    _soundManager->SoundRead(SoundSources::kEffects, clips().clipOne[item], kBreathSeconds);
    dataEditor[step]->show();
    readLabel(txts[0]);
    advance();
}

// Four children make 4 - 2 = 2 things; a scene with nothing but its two places has none.
int CollectedThingsBoard::thingCount(int scene) const {
    return dataEditor[scene]->childCount() - kFirstThingChild;
}

void CollectedThingsBoard::markEmptyPlaces(int scene) const {
    const Node& card = *dataEditor[scene];
    // The bound keeps a scene with fewer than two children from being read past its end. With one
    // thing, place 0 hides its mark (0 >= 1 is false) and place 1 shows it.
    for (int place = 0; place < std::min(kFirstThingChild, card.childCount()); ++place) {
        if (const Ref<Node> mark = card.child(place).findChild("Missed")) {
            mark->setShown(place >= thingCount(scene));
        }
    }
}

const std::string& CollectedThingsBoard::thing(int scene, int number) const {
    return dataEditor[scene]->child(kFirstThingChild + number).get<ItemClick>()->id;
}

// The thing's index in the contents is also the index of its clip, so the two lists must run in
// the same order.
Sound CollectedThingsBoard::clipOf(const std::string& thing) const {
    return clips().clipOne[ShuffleArray::findIdbyContent(thing, content().contents)];
}

void CollectedThingsBoard::nameSingleThing(int scene) {
    txts[0]->setText(thing(scene, 0));
    _txtReplay->setText(config::PlAYAGAIN);
    _soundManager->SoundRead(SoundSources::kEffects, clipOf(thing(scene, 0)), kBreathSeconds);
}

void StandFinishTVPreStarters01_10::showStep(int step, int /*item*/) {
    switch (thingCount(step)) {
    case 2:
        namePair(step);
        break;
    case 1:
        nameSingleThing(step);
        break;
    case 0:
        nameNothing();
        break;
    }
    markEmptyPlaces(step);
    dataEditor[step]->show();
    readLabel(txts[0]);
    // The counter moves on two seconds before TIMEWAIT is up, so it is already ahead when the next
    // step comes.
    after(TIMEWAIT - kAdvanceBeforeNextSeconds, [this] { advance(); });
}

// The "and" is due after 1 s. The second thing is set after 1.5 s with a further 1.5 s of delay,
// so it is due 3 s into the step.
void StandFinishTVPreStarters01_10::namePair(int scene) {
    txts[0]->setText(thing(scene, 0) + "   &    " + thing(scene, 1));
    // The first step comes a frame after the lesson's finish sound, on the same channel: that word waits for it.
    _soundManager->playWhenIdle(SoundSources::kEffects, clipOf(thing(scene, 0)));
    _soundManager->SoundRead(kAndChannel, clips().clipTwo[kAndClip], kPauseSeconds);
    after(kSecondThingSeconds, [this, scene] {
        _soundManager->SoundRead(SoundSources::kReading, clipOf(thing(scene, 1)), kSecondThingSeconds);
    });
}

void StandFinishTVPreStarters01_10::nameNothing() {
    _soundManager->SoundRead(SoundSources::kEffects, clips().clipTwo[kNothingClip], kPauseSeconds);
    _txtReplay->setText(config::PlAYAGAIN);
    txts[0]->setText("");
}

void StandFinishTVStarters01_17::showStep(int /*step*/, int item) {
    // With no thing there is no clip, and the label is cleared so that it doesn't keep the name
    // from an earlier step.
    if (thingCount(item) == 1) {
        nameSingleThing(item);
    } else {
        txts[0]->setText("");
    }
    markEmptyPlaces(item);
    // The scenes shown before stay, but this one comes to the front: the list need not run in the scenes' order.
    dataEditor[item]->show();
    dataEditor[item]->bringToFront();
    readLabel(txts[0]);
    advance();
}

} // namespace lessons
