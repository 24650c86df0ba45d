/*
 * Plays two rounds through the same overridden hooks, with `inColourRound_` choosing the branch. A
 * frame turn runs from `PlayGame` through `judgeFrame` and `settleFrame` to `changeScene`. The
 * first `finishGame` sets the flag, resets `_count` and begins a turn on the colour page, where
 * `PlayGameTwo`, `judgeColour` and `paint` take over; the second one goes to the base class.
 * `_countFail` restarts with each turn, and a turn also ends once the misses reach `FAILMAX`.
 */
#include "lessons/starters1/Starters01_07/Starters01_07.h"

#include "core/Brige.h"
#include "core/relays/ItemClick.h"

namespace lessons::starters0107 {

namespace {
constexpr float kVoiceSeconds = 1.2F;
constexpr Vec3 kLift{0, 50, 0};
constexpr Vec3 kBesidePicture{15, 15, 0};
constexpr float kTurnedAngle = 90;
} // namespace

ENGINE_COMPONENT(Starters01_07, "Starters01_07");

Starters01_07::Starters01_07() : BoardLesson({.startShowsSweep = false, .endPage = kLastPage}) {}

void Starters01_07::describe(Schema& schema) {
    BoardLesson::describe(schema);
    schema.optional("MAXSCENE", &Starters01_07::MAXSCENE);
    schema.required("_color", &Starters01_07::_color);
    schema.rule<Starters01_07>([](const Starters01_07& lesson) -> std::string {
        const auto data = lesson.get<DataEditorMore>();
        // The count is tested before the index: content with fewer than three pages has no
        // `scenesGames[2]` to look at and passes this rule.
        if (data && data->scenesGames.count() > kColourPage && !data->scenesGames[kColourPage]->get<CheckAndPopup>()) {
            return "the colour page, scenesGames[2], has no CheckAndPopup";
        }
        return {};
    });
}

void Starters01_07::setimage() {
    for (const Ref<Image>& picture : content().image) {
        picture->node().hide();
    }
}

void Starters01_07::prepare() {
    setimage();
    for (const Ref<Node>& frame : content().scenes) {
        // Noted before anything moves, because `settleFrame` sends the frame back to this place.
        frame->get<ItemClick>()->oldPos = frame->localPosition();
    }
}

Ref<CheckAndPopup> Starters01_07::colourPopup() const {
    return pages()[kColourPage]->get<CheckAndPopup>();
}

void Starters01_07::PlayGame() {
    if (inColourRound_) {
        PlayGameTwo();
        return;
    }
    const int asked = question();
    sweep();
    if (popup()) {
        popup()->playReadByPopup({content().contentAnswer[asked], ""}, 0);
    }
    _countFail = 0;
    sounds()->SoundRead(SoundSources::kReading, clips().clipOne[asked], kVoiceSeconds);
    after(TIMEPPLAY, [this] {
        openInput();
        itemGame(kWaiting).hide();
    });
}

void Starters01_07::CheckOnItemGame(Node& item) {
    // Both the name and the round must fit, so a frame tapped in the colour round, or a colour in
    // the frame round, does nothing.
    if (item.name() == "fame" && !inColourRound_) {
        judgeFrame(item);
    } else if (item.name() == "color" && inColourRound_) {
        judgeColour(item);
    }
}

void Starters01_07::judgeFrame(Node& frame) {
    if (!claimAnswer()) {
        return;
    }
    closeInput();
    itemGame(kWaiting).show();
    const int asked = question();
    if (frame.get<ItemClick>()->id != content().contents[asked]) {
        popup()->NoPlayEvent();
        soundEffect("no");
        ++_countFail;
        after(config::CHANGE, [this] { checkFail(); });
        return;
    }
    popup()->YesPlayEvent();
    soundEffect("yes");
    const Ref<Node> moving = frame;
    moving->setParent(dataEditor->ItemGame[kMovingFrames]);
    // `over` is measured in the picture's parent but used in the frame's new one, so the two
    // parents need the same origin and scale for the frame to land on the picture.
    const Vec3 over = content().image[asked]->node().localPosition();
    // Three legs of `config::MOVE` each, told apart by their delays: onto the picture, 50 up, and
    // down again. For a picture at height 100 the frame passes 100, 150 and 100.
    tween::moveLocal(moving, over, config::MOVE);
    tween::moveLocal(moving, over + kLift, config::MOVE).after(config::MOVE);
    // The question and `_count` are captured at the tap, so the settling uses the values of the
    // turn that was judged.
    tween::moveLocal(moving, over, config::MOVE)
        .after(2 * config::MOVE)
        .then(this, [this, moving, asked, turn = _count] { settleFrame(moving, asked, turn); });
}

void Starters01_07::settleFrame(Ref<Node> frame, int asked, int turn) {
    frame->setParent(dataEditor->ItemGame[kSettledFrames]);
    const int questions = questionCount();
    // The image list holds the pictures first and their copies after them, in the same order. With
    // 5 questions, the copy for question 2 is image 7.
    const Ref<Node> copy = content().image[questions + asked]->node();
    copy->show();
    content().image[asked]->node().show();
    tween::moveLocal(copy, copy->localPosition() + kLift, config::MOVE).then(this, [this, copy, turn] {
        // The copy changes parent before its second flight, since the target is a place within the
        // board. `turn` picks that place, not the index of the question.
        copy->setParent(dataEditor->ItemGame[kBoard]);
        tween::moveLocal(copy, itemGame(kBoard).child(turn).localPosition(), config::MOVE);
    });
    tween::moveLocal(frame, frame->get<ItemClick>()->oldPos, config::MOVE).then(this, [this] {
        after(TIMEDELAY, [this] { changeScene(); });
    });
}

void Starters01_07::checkFail() {
    // With a `FAILMAX` of 3, the first two misses reopen the input for the same question and the
    // third moves on.
    if (_countFail < FAILMAX) {
        openInputAfter(TIMEDELAY);
    } else {
        after(config::CHANGE, [this] { changeScene(); });
    }
}

void Starters01_07::finishGame() {
    if (!inColourRound_) {
        finishGameOne();
    } else {
        BoardLesson::finishGame();
    }
}

void Starters01_07::finishGameOne() {
    // Set before `beginTurn`, because `PlayGame` and `CheckOnItemGame` choose their round by it.
    inColourRound_ = true;
    checkScene(kColourPage);
    _count = 0;
    const int frames = content().scenes.count();
    // The children of the colouring item are the pictures first and then as many colour choices.
    // With 5 frames, children 5 to 9 are the choices, and their places are kept for the way back
    // in `paint`.
    for (int choice = frames; choice < 2 * frames; ++choice) {
        Node& node = colouring(choice);
        node.get<ItemClick>()->oldPos = node.localPosition();
    }
    after(TIMEDELAY * 0.5F, [this] { beginTurn(); });
}

void Starters01_07::PlayGameTwo() {
    const int asked = question();
    _countFail = 0;
    sounds()->SoundRead(SoundSources::kReading, clips().clipTwo[asked], kVoiceSeconds);
    // `wordClip[0]` holds the colour round's texts by question: `clipOne` is the sentence shown
    // here, `clipTwo` the id that `judgeColour` expects.
    colourPopup()->playReadByPopup({content().wordClip[0].clipOne[asked], ""}, 0);
    openInputAfter(TIMEPPLAY);
}

void Starters01_07::judgeColour(Node& choice) {
    // The input stays open: a colour turn is decided by its first right choice, or by its last allowed miss.
    if (isTurnDecided() || _countFail >= FAILMAX) {
        return;
    }
    const int asked = question();
    if (choice.get<ItemClick>()->id != content().wordClip[0].clipTwo[asked]) {
        colourPopup()->NoPlayEvent();
        soundEffect("no");
        ++_countFail;
        after(config::CHANGE, [this] { checkFailColor(); });
        return;
    }
    // Decided at once, before any animation, so that further taps during it are turned away at the
    // top of this method.
    decideTurn(true);
    colourPopup()->YesPlayEvent();
    soundEffect("yes");
    const Ref<Node> moving = choice;
    // Kept because the choice is turned to 90 degrees to paint, and `paint` has to turn it back.
    const float angle = moving->localRotation().z;
    tween::moveLocal(moving, colouring(asked).localPosition() + kBesidePicture, 2 * config::Delay);
    tween::rotateZ(moving, kTurnedAngle, config::MOVE).after(config::MOVE).then(this, [this, moving, angle, asked] {
        paint(moving, angle, asked);
    });
    after(TIMEDELAY, [this] { changeSceneNew(); });
}

void Starters01_07::paint(Ref<Node> choice, float angle, int asked) {
    tween::rotateZ(choice, angle, 2 * config::Delay);
    colouring(asked).child(0).get<Image>()->color = _color[asked];
    content().sceneFinishs[asked]->child(0).get<Image>()->color = _color[asked];
    tween::moveLocal(choice, choice->get<ItemClick>()->oldPos, config::Delay);
}

void Starters01_07::checkFailColor() {
    if (_countFail < FAILMAX) {
        // Misses in quick succession each bring their own delayed call here. With a `FAILMAX` of
        // 2, two fast misses both find a count of 2, and the result of `decideTurn` settles which
        // of them may change the scene.
        openInputAfter(TIMEDELAY);
    } else if (decideTurn(false)) {
        after(TIMEDELAY, [this] { changeSceneNew(); });
    }
}

void Starters01_07::changeSceneNew() {
    changeSceneAfter({config::CHANGE * 0.5F}, {config::CHANGE * 0.5F});
}

void Starters01_07::showResults(const List<int>& ListEnds) {
    // Fewer entries than there were checks brings up the caption to play again; otherwise the host
    // is told.
    if (ListEnds.count() < _checkResult.checks.count()) {
        labelOf(itemGame(kCaption)).setText(config::PlAYAGAIN);
    } else {
        tellHost(*this, config::Delay);
    }
}

} // namespace lessons::starters0107
