/*
 * Plays rounds in which one tap is judged at a time. `PlayGame` deals the pictures, parks the mark
 * and has the word read; `CheckOnItemGame` pins the mark to the tapped picture and goes either to
 * `celebrate` and on to the next question, or to `checkFail`, which lets the child try again.
 * `_countScene` links the two paths, since a wrong tap raises it and a right one reads it to
 * decide the score.
 */
#include "templates/questions/OneChoin.h"

#include "core/BrigeTween.h"
#include "core/relays/ItemClick.h"

namespace lessons {

ENGINE_COMPONENT(OneChoin, "OneChoin");

void OneChoin::describe(Schema& schema) {
    HeartsLesson::describe(schema);
    schema.optional("isBeginPos", &OneChoin::isBeginPos);
    schema.optional("isQuestion", &OneChoin::isQuestion);
    schema.optional("PosYes", &OneChoin::PosYes);
    schema.optional("PosOut", &OneChoin::PosOut);
    schema.optional("PosCheck", &OneChoin::PosCheck);
    schema.optional("isViewScene", &OneChoin::isViewScene);
}

void OneChoin::setZQKEvent() {
    HeartsLesson::setZQKEvent();
    labelPictures();
    // The places are recorded before any dealing moves the pictures. With fewer than three
    // pictures, the remaining entries keep their initial value.
    for (int place = 0; place < kPlaces && place < content().image.count(); ++place) {
        oldPos[place] = content().image[place]->node().anchoredPosition();
    }
    soundEffect("help");
    _question = content().contentAnswer;
    _soundManager = sounds();
    _check = itemGame(kMark).get<typegame::check>();
}

void OneChoin::startBegin() {
    HeartsLesson::startBegin();
    after(config::MOVE, [this] { PlayGame(); });
    soundEffect("help");
}

void OneChoin::PlayGame() {
    openInputAfter(config::MOVE);
    if (isBeginPos) {
        dealPictures();
    }
    callScene();
    if (isQuestion) {
        _lulo->Speak(upperCase(_question[question()]));
    }
    _countScene = 0;
    _check->park(pages()[kPlayPage]);
    // The question's number is captured now, so the clip belongs to this question whatever the
    // number is when the delay ends.
    after(config::Delay, [this, asked = question()] { narrate(clips().clipOne[asked]); });
}

bool OneChoin::isAnswer(const Node& picture) const {
    return picture.get<ItemClick>()->id == content().contents[question()];
}

// Needs at least one picture with the right id and two with others, because the entries are taken
// without a check. If the third of four pictures is right, it is dealt with the first and second
// in random order, and the fourth stays at `config::PosOut`.
void OneChoin::dealPictures() {
    List<Ref<Image>> right;
    List<Ref<Image>> others;
    for (const Ref<Image>& picture : content().image) {
        picture->node().setLocalPosition(config::PosOut);
        (isAnswer(picture->node()) ? right : others).push_back(picture);
    }
    _imgs = ShuffleArray::shuffleImage({right[0], others[0], others[1]});
    for (int place = 0; place < kPlaces; ++place) {
        _imgs[place]->node().setAnchoredPosition(oldPos[place]);
    }
}

void OneChoin::callScene() {
    const auto& scenes = content().scenes;
    for (int i = 0; i < scenes.count(); ++i) {
        scenes[i]->setShown(i == question() && !isViewScene);
    }
}

void OneChoin::CheckOnItemGame(Node& item) {
    if (!claimAnswer()) {
        return;
    }
    closeInput();
    _check->pinTo(item, PosCheck);
    if (!isAnswer(item)) {
        checkFail();
        return;
    }
    celebrate(item);
    after(config::MOVE, [this] {
        // Scores 1 when `_countScene` is 0; after one or more wrong taps the question adds
        // nothing.
        score += _countScene == 0 ? 1 : 0;
        YesCommon();
    });
}

void OneChoin::celebrate(Node& picture) {
    soundEffect("yes");
    _lulo->smile();
    // `_imgs` is filled only by `dealPictures`, so without `isBeginPos` no picture moves. With the
    // default offsets and a middle place of (0, 20, 0), the right picture goes to (0, 70, 0) and
    // the others drop 300 from where they are.
    for (const Ref<Image>& dealt : _imgs) {
        Node& card = dealt->node();
        const Vec3 goal = &card == &picture ? oldPos[1] + PosYes : card.anchoredPosition() + Vec3(PosOut);
        BrigeTween::moveLocal(card, goal, config::Delay);
    }
    _check->Smile();
}

void OneChoin::YesCommon() {
    ++_count;
    showScore();
    steps().wait(config::CHANGE).then([] { soundEffect("drop"); }).wait(config::Delay).then([this] { changeScene(); });
}

void OneChoin::changeScene() {
    if (hasQuestionLeft()) {
        PlayGame();
    } else {
        finishGame();
    }
}

void OneChoin::checkFail() {
    showMistake();
    _check->Sad();
    // The input opens in the same step that raises `_countScene`, so a right tap that follows
    // already finds it above zero. Paying comes last because it can end the game.
    after(config::MOVE, [this] {
        openInput();
        ++_countScene;
        payForMistake();
    });
}

// Without `isHeart` the mark stays on the wrong picture until the next tap or question moves it.
void OneChoin::lostHeart() {
    HeartsLesson::lostHeart();
    if (isHeart) {
        _check->park(pages()[kPlayPage]);
    }
}

void OneChoin::CheckOnEventGame(int code) {
    if (code == LearnEvent::HELP) {
        soundEffect("help");
    } else {
        HeartsLesson::CheckOnEventGame(code);
    }
}

void OneChoin::playNamedEffect(const std::string& name) {
    if (_soundManager) {
        playOnAnyChannel(dataEditor->effectClip(name), kComfortChannel, kLastChannel);
    }
}

} // namespace lessons
