/*
 * Asks for two words a turn, which the child taps in order among the pictures. `PlayGame` resets
 * the turn, `prompt` reads the words and opens input, and `judge` compares a tap with the word of
 * the step in `_countCard`. A right picture flies to the collector, and `fileCopies` leaves a copy
 * in the turn's finish scene and, if there is still time, one in the collector. After the last
 * step or too many misses `leave` sends the collector off. Landings may come late, so they carry
 * their own turn.
 */
#include "templates/itemevent/TwoTapLesson.h"

#include "core/ShuffleArray.h"
#include "core/data/Placement.h"
#include "core/relays/ItemClick.h"

namespace lessons {

namespace {
constexpr Vec3 kPointerOffset{20, 35, 0};
constexpr float kCopyScale = 0.7F;
constexpr int kLinkChannel = 3;
constexpr int kLinkClip = 0;      ///< Of `clipTwo`.
constexpr int kAnimationClip = 9; ///< Of `clipEffect`: a thing comes to life.
} // namespace

// The base is built before `timings_`, so the adjustment of the settings reads the parameter and
// not the member.
TwoTapLesson::TwoTapLesson(TwoTapTimings timings, BoardLessonSettings settings)
    : BoardLesson([&] {
          settings.startShowsSweep = false;
          settings.logsUnknownNames = timings.logsTaps;
          return settings;
      }()),
      timings_(timings) {}

void TwoTapLesson::describe(Schema& schema) {
    BoardLesson::describe(schema);
    schema.optional("MAXSCENE", &TwoTapLesson::MAXSCENE);
    schema.operation("combackGame", &TwoTapLesson::combackGame);
}

void TwoTapLesson::combackGame() {
    itemGame(kShown).show();
    openInput();
}

// Draws over the whole content, whatever `questionCount()` returns.
void TwoTapLesson::drawOrder() {
    _randoms = ShuffleArray::choinRD(!ISNORANDOM, content().contents.count());
}

void TwoTapLesson::prepare() {
    // A copy is shuffled, so the content keeps its own order of `btnWords`.
    List<std::string> words = content().btnWords;
    _contents = ShuffleArray::ShuffleString(words);
    // The homes are noted before anything flies. `PlayGame` sends the collector and the pictures
    // back to them, so noting them in mid-flight would move the homes.
    collector().get<GameClass>()->oldPos = collector().localPosition();
    for (const Ref<Image>& picture : content().image) {
        picture->get<ItemClick>()->oldPos = picture->node().localPosition();
    }
}

// The two steps draw from separate orders. With `_randoms` {2, 0}, turn 0 asks `contents[2]` first
// and `_contents[0]` second. Both can be the same word, which `flyRight` provides for.
const std::string& TwoTapLesson::word(int step, int turn) const {
    return step == 0 ? content().contents[_randoms[turn]] : _contents[turn];
}

// The voice is found by the word's place in `contents`, so a word of `btnWords` has to be there
// too.
Sound TwoTapLesson::clipOf(std::string_view word) const {
    return clips().clipOne[ShuffleArray::findIdbyContent(word, content().contents)];
}

void TwoTapLesson::PlayGame() {
    sweep();
    itemGame(kShown).show();
    labelOf(itemGame(kStepText)).setText("");
    for (const Ref<Image>& picture : content().image) {
        picture->node().setLocalPosition(picture->get<ItemClick>()->oldPos);
        picture->node().show();
    }
    _countCard = 0;
    _countFail = 0;
    // Only the references are dropped here; `clearCollector` is what destroys the copies in the
    // collector.
    held_[0] = held_[1] = {};
    filed_[_count] = {};
    collectorClear_ = false;
    tween::moveRect(collector(), collector().get<GameClass>()->oldPos, timings_.collectorHomeSeconds);
    prompt();
}

void TwoTapLesson::prompt() {
    // `_count` starts at 0, so with a `MAXSCENE` of 5 the first turn shows "1/5".
    labelOf(itemGame(kProgress)).setText(concat(_count + 1, "/", MAXSCENE));
    if (popup()) {
        popup()->playReadByPopup({word(0), ""}, 0);
        popup()->playReadByPopup({"", word(1)}, 1);
    }
    after(timings_.promptAfter, [this] { readPrompt(); });
    after(secondsOf(timings_.inputAfter), [this] {
        openInput();
        showCue(0);
    });
}

void TwoTapLesson::readPrompt() {
    // A turn that the third miss ended opens while that miss's "no" still sounds on this channel: the word waits.
    sounds()->playWhenIdle(SoundSources::kEffects, clipOf(word(0)));
    sounds()->SoundRead(kLinkChannel, clips().clipTwo[kLinkClip], timings_.linkDelay);
    // Input may open before the second word is due, and a member's right tap set its sound on this channel: it waits.
    sounds()->playWhenIdle(SoundSources::kReading, clipOf(word(1)), timings_.secondWordDelay);
}

void TwoTapLesson::CheckOnItemGame(Node& item) {
    if (item.name() != "eat") {
        if (timings_.logsTaps) {
            logDebug("none");
        }
        return;
    }
    if (timings_.logsTaps) {
        logDebug("eat");
    }
    if (!isTurnDecided()) {
        judge(item);
    }
}

void TwoTapLesson::judge(Node& picture) {
    // The step is taken first and given back on a miss. A right first tap leaves `_countCard` at
    // 1; a miss on the second raises it to 2 and puts it back to 1, so the same word is asked
    // again. `_countFail` is not reset between the steps.
    const int step = _countCard++;
    if (picture.get<ItemClick>()->id != word(step)) {
        _countCard = step;
        soundEffect("no");
        popup()->NoPlayEvent();
        ++_countFail;
        if (limitsStep(step)) {
            checkFail();
        }
        return;
    }
    // Decided before the flight, so that `CheckOnItemGame` drops the taps that come while the
    // picture is still in the air.
    if (isLastStep(step)) {
        decideTurn(true);
    }
    answered(picture, step);
}

void TwoTapLesson::answered(Node& picture, int step) {
    soundEffect("yes");
    popup()->YesPlayEvent();
    flyRight(picture, step);
    if (isLastStep(step)) {
        // The wait counts from the tap, not from the landing. A picture that lands after the
        // collector has been cleared is filed in the finish scene alone.
        leave(timings_.leaveAfter, timings_.leaveSeconds, [this] { closeTurn(); });
    }
}

void TwoTapLesson::flyRight(Node& picture, int step) {
    const float delay = step == 0 ? timings_.firstFlightDelay : 0;
    pointAt(picture, delay, [this, step] {
        if (step == 0 && timings_.cueFollowsFirstPointer) {
            showCue(1);
        }
    });
    // `turn` is fixed at the tap, because `_count` may have moved on by the landing; `fileCopies`
    // compares the two.
    tween::moveRect(picture, collector().localPosition(), timings_.flightSeconds)
        .after(delay)
        .then(this, [this, &picture, step, turn = _count] {
            fileCopies(picture, step, turn);
            if (!isLastStep(step) && word(1, turn) == word(0, turn)) {
                picture.setLocalPosition(picture.get<ItemClick>()->oldPos); // It is wanted again.
            } else {
                picture.hide();
            }
            popup()->PlayAlpha(step);
            // Taps go on being judged, so a "yes" or "no" may take this channel before the word is due: that waits.
            sounds()->playWhenIdle(timings_.landingChannel, clipOf(word(step)), timings_.landingVoiceDelay);
        });
}

void TwoTapLesson::pointAt(const Node& node, float delay, std::function<void()> arrived) {
    Node& pointer = itemGame(kPointer);
    pointer.setLocalPosition(node.localPosition() + kPointerOffset);
    tween::moveRect(pointer, collector().localPosition(), timings_.flightSeconds)
        .after(delay)
        .then(this, [this, arrived = std::move(arrived)] {
            // The one pointer is back at the exit before `arrived` runs, so a callback may send it
            // out again.
            itemGame(kPointer).setLocalPosition(itemGame(kExit).localPosition());
            arrived();
        });
}

// `scenes` holds the things first and their places `places` entries further on: with `places` 3,
// thing 1 appears where `scenes[4]` stands. `setsOut` may be empty, but `landed` is called without
// a test and must be set. The node has to outlive both the wait and the flight, as the callbacks
// hold a reference to it.
void TwoTapLesson::bringToLife(int thing, int places, int channel, float seconds, std::function<void()> setsOut,
                               std::function<void(Node&)> landed) {
    Node& shown = *content().scenes[thing];
    shown.setLocalPosition(content().scenes[thing + places]->localPosition());
    shown.show();
    shown.get<Animator>()->setEnabled(true);
    sounds()->playbegin(channel, clips().clipEffect[kAnimationClip]);
    after(seconds, [this, &shown, setsOut = std::move(setsOut), landed = std::move(landed)] {
        if (setsOut) {
            setsOut();
        }
        pointAt(shown, 0, [] {});
        shown.get<Animator>()->setEnabled(false);
        tween::moveRect(shown, collector().localPosition(), config::MOVE).then(this, [&shown, landed] {
            landed(shown);
        });
    });
}

void TwoTapLesson::fileCopies(const Node& original, int step, int turn) {
    Node& scene = *content().sceneFinishs[turn];
    const bool isPresent = turn == _count;
    // The second picture can land before the first. The first then takes the sibling index of the
    // second's copy, so the copies stand in the order of the steps and not of the landings.
    const auto inStepOrder = [step](Node& copy, const Ref<Node>& later) {
        if (step == 0 && later) {
            copy.setSiblingIndex(later->siblingIndex());
        }
    };
    // A word asked in both steps has one picture, which the other step's landing may have hidden already.
    Node& filed = createItem(original, scene, scene.child(sceneSlot(step)).localPosition(), kCopyScale);
    filed.show();
    inStepOrder(filed, filed_[turn][1]);
    filed_[turn][step] = filed;
    // The collector already belongs to another question, so a late picture goes only into the
    // scene of its own turn.
    if (!isPresent) {
        return;
    }
    if (collectorClear_) {
        return; // The collector has already left.
    }
    Node& held = createItem(original, collector(), itemGame(collectorPlace(step)).localPosition(), kCopyScale);
    held.show();
    inStepOrder(held, held_[1]);
    // Kept so that `clearCollector` can destroy it and a late first step can find its place before
    // it.
    held_[step] = held;
}

// A step of -1 matches neither cue and hides both. Only the first cue's parent is tested for a
// child, so a scene that has the first cue must have the second as well.
void TwoTapLesson::showCue(int step) const {
    if (itemGame(kStepText).childCount() == 0) {
        return;
    }
    itemGame(kStepText).child(0).setShown(step == 0);
    itemGame(kStepTwoCue).child(0).setShown(step == 1);
}

// The parameter `after` hides the method of that name, hence `this->after`. The collector is
// emptied on arrival and before `then`, so the next turn starts without old copies.
void TwoTapLesson::leave(float after, float seconds, std::function<void()> then) {
    this->after(after, [this, seconds, then = std::move(then)] {
        const Vec3 exit = itemGame(kExit).localPosition();
        tween::moveRect(itemGame(kPointer), exit, seconds);
        tween::moveRect(collector(), exit, seconds).then(this, [this, then] {
            clearCollector();
            then();
        });
    });
}

void TwoTapLesson::clearCollector() {
    // Set before the copies go, so that a landing after this adds none to the collector until
    // `PlayGame` lowers the flag.
    collectorClear_ = true;
    for (Ref<Node>& copy : held_) {
        if (copy) {
            copy->destroy();
        }
        copy = {};
    }
}

void TwoTapLesson::checkFail() {
    // `FAILMAX` misses are still allowed here: were it 2, the third would end the turn. The count
    // is tested first, so `decideTurn` is not reached while tries remain, and a turn that is
    // already decided does not leave twice.
    if (_countFail <= FAILMAX || !decideTurn(true)) {
        return;
    }
    leave(timings_.failLeaveAfter, timings_.failLeaveSeconds,
          [this] { after(timings_.failToChange, [this] { changeScene(); }); });
}

void TwoTapLesson::closeTurn(float toChange) {
    _countFail = 0;
    if (timings_.closeHidesCues) {
        showCue(-1);
    }
    after(toChange, [this] { changeScene(); });
}

} // namespace lessons
