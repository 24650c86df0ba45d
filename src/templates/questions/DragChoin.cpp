/*
 * Runs a drag-and-drop quiz in which each thing judges its own release and the lesson judges the
 * report. A release on the target goes out as `EVENTITEMSSTEP` and reaches `CheckOnItemGame` as a
 * possible answer; a miss goes out as `EVENTITEMS` after the flight home, and `hearItem` charges
 * it as a mistake. A right answer leads through the popup and the score to the next question,
 * while `SoundLoop` keeps repeating the word beside all this.
 */
#include "templates/questions/DragChoin.h"

#include "core/BrigeTween.h"
#include "core/nodeLists.h"

namespace lessons {

namespace typegame::Drag {

ENGINE_COMPONENT(Drag, "typegame.Drag.Drag");

void Drag::describe(Schema& schema) {
    schema.required("target", &Drag::target);
    schema.optional("MAX", &Drag::MAX);
    schema.optional("id", &Drag::id);
}

void Drag::onDragMove(const Pointer& pointer) {
    if (ZQKEvent::Gamelock) {
        isCarried_ = true;
        tween::cancel(node());
        // A miss caught again on its way home is still judged.
        if (const auto missed = std::exchange(onArrival_, {})) {
            // Judging the miss may close the input, which ends this grab. `isCarried_` stays true
            // then, so that the release still sends the thing home, its own flight having been
            // cancelled.
            missed();
            if (!ZQKEvent::Gamelock) {
                return;
            }
        }
        node().setPosition(pointer.position);
        node().bringToFront();
    }
}

// Clearing `isCarried_` first makes a release count once, and one without a carry not at all.
void Drag::onDragEnd(const Pointer& /*pointer*/) {
    if (!std::exchange(isCarried_, false)) {
        return;
    }
    if (!ZQKEvent::Gamelock) {
        // The input closed while it was carried.
        flyHome({});
        return;
    }
    Distance = distance(node().position(), target->position());
    // The limit itself is a miss: with `MAX` at 180, a distance of 179 places the thing and 180
    // does not. A thing that is not the answer flies home even from its own target.
    if (Distance < MAX && isDrag) {
        target->hide();
        dispatch(LearnEvent::EVENTITEMSSTEP, node());
    } else {
        flyHome([this] { dispatch(LearnEvent::EVENTITEMS, node()); });
    }
}

// An empty `onArrival` replaces any waiting report, so that flight ends without a judgement. The
// callback is taken out before it runs, so it runs once, on arrival or at a new grab.
void Drag::flyHome(std::function<void()> onArrival) {
    onArrival_ = std::move(onArrival);
    BrigeTween::moveRectComplete(this, node(), oldPos, config::Delay, [this] {
        if (const auto arrived = std::exchange(onArrival_, {})) {
            arrived();
        }
    });
}

} // namespace typegame::Drag

using Draggable = typegame::Drag::Drag;

ENGINE_COMPONENT(DragChoin, "DragChoin");

void DragChoin::describe(Schema& schema) {
    HeartsLesson::describe(schema);
    // `PlayGame` uses the component of each picture it looks at without a check, so a picture
    // lacking it must be caught here. Empty entries are passed over.
    schema.rule<DragChoin>([](const DragChoin& lesson) -> std::string {
        if (const auto data = lesson.get<DataEditorMore>()) {
            for (const Ref<Image>& thing : data->wordLists.image) {
                if (thing && !thing->get<Draggable>()) {
                    return concat(thing->node().path(), " is to be dragged, and has no typegame.Drag.Drag");
                }
            }
        }
        return {};
    });
}

void DragChoin::setZQKEvent() {
    HeartsLesson::setZQKEvent();
    listen(LearnEvent::EVENTITEMSSTEP, &DragChoin::hearPlacement);
    _check = itemGame(kMark).get<typegame::check>();
    _popUP = itemGame(kPopup);
    _popUP->setLocalScale(0);
}

void DragChoin::startBegin() {
    HeartsLesson::startBegin();
    after(config::MOVE, [this] {
        PlayGame();
        SoundLoop();
    });
    soundEffect("help");
}

// Both counters start afresh with each question: `_countScene` decides the point, `countSound` the
// pace of `SoundLoop`.
void DragChoin::PlayGame() {
    openInput();
    _countScene = 0;
    countSound = 0;
    for (const Ref<Image>& picture : content().image) {
        if (const auto thing = picture->get<Draggable>(); thing->id == content().contents[question()]) {
            thing->isDrag = true;
            break;
        }
    }
    _check->park(pages()[kPlayPage]);
}

// Each pass books the next, so one call keeps it going and a second call would add a second loop.
// While the input is closed it says nothing but goes on ticking.
void DragChoin::SoundLoop() {
    if (ZQKEvent::Gamelock) {
        narrate(clips().clipOne[question()]);
        countSound = 1;
    }
    after(countSound == 1 ? 1.5F * config::CHANGE : config::MOVE, [this] { SoundLoop(); });
}

void DragChoin::hearPlacement(const Payload& item) {
    HeartsLesson::hearItem(item);
}

void DragChoin::CheckOnItemGame(Node& item) {
    const auto thing = item.get<Draggable>();
    _check->pinTo(item, {});
    // `isDrag` is not cleared between questions, so an earlier answer can report a placement
    // again; the id test turns it down.
    if (thing->id != content().contents[question()] || !claimAnswer()) {
        return;
    }
    closeInput();
    soundEffect("yes");
    _lulo->smile();
    _check->Smile();
    BrigeTween::moveLocal(item, thing->target->anchoredPosition(), config::Delay).then(this, [this] { showPopup(); });
}

void DragChoin::showPopup() {
    if (content().scenes.hasIndex(question())) {
        showOnly(content().scenes, question());
    } else {
        hideAll(content().scenes);
    }
    _popUP->bringToFront();
    // Only a question without a wrong drop earns the point. It is added before `YesCommon` draws
    // the score.
    score += _countScene == 0 ? 1 : 0;
    BrigeTween::scale(_popUP, 1, config::Delay);
    steps()
        .wait(config::Delay)
        .then([this] {
            // Starts the word only when that source is silent, so as not to cut off a reading
            // already under way.
            if (!sounds()->audioSouce->isPlaying()) {
                narrate(clips().clipOne[question()]);
            }
        })
        .wait(config::CHANGE)
        .then([this] { BrigeTween::scale(_popUP, 0, config::Delay); })
        .wait(config::Delay)
        .then([this] { YesCommon(); });
}

void DragChoin::YesCommon() {
    showScore();
    soundEffect("drop");
    after(config::Delay, [this] { changeScene(); });
}

void DragChoin::changeScene() {
    after(config::Delay, [this] {
        ++_count;
        hasQuestionLeft() ? PlayGame() : finishGame();
    });
}

void DragChoin::hearItem(const Payload& item) {
    if (item.node() && claimAnswer()) {
        CheckOnFail(*item.node());
    }
}

void DragChoin::CheckOnFail(Node& item) {
    _check->pinTo(item, {});
    checkFail();
}

// The input stays closed for `config::Delay`, and the heart is paid for just before it opens
// again.
void DragChoin::checkFail() {
    showMistake();
    ++_countScene;
    _check->Sad();
    after(config::Delay, [this] {
        payForMistake();
        openInput();
    });
}

void DragChoin::lostHeart() {
    HeartsLesson::lostHeart();
    if (isHeart) {
        _check->park(pages()[kPlayPage]);
    }
}

void DragChoin::OnEventEffect(const std::string& name) {
    if (name == "tapOn") {
        playOnAnyChannel(clips().clipEffect[kHelpClip], 0, kLastChannel);
    } else {
        // Goes past the base's handling, so "yes" and "no" are looked up as named effects here and
        // not drawn from `clipYes` and `clipNo`.
        playNamedEffect(name);
    }
}

} // namespace lessons
