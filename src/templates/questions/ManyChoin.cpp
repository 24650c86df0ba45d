/*
 * Asks for several parts per question and moves on when as many have been found as the
 * `SceneChoin` lists. `PlayGame` resets the count and hides the finished forms, `CheckOnItemGame`
 * judges each tap, and the last part leads through `YesCommon` and `changeScene` to the next
 * question or the end.
 */
#include "templates/questions/ManyChoin.h"

#include "core/BrigeTween.h"
#include "core/nodeLists.h"
#include "core/relays/ItemClick.h"

namespace lessons {

ENGINE_COMPONENT(SceneChoin, "SceneChoin");
ENGINE_COMPONENT(ManyChoin, "ManyChoin");

void PosToPos::describe(Schema& schema) {
    schema.required("begin", &PosToPos::begin);
    schema.required("end", &PosToPos::end);
    schema.required("checkPoint", &PosToPos::checkPoint);
}

void PosToPos::Play() const {
    begin->bringToFront();
    // The callback holds its own copy of the part, so it does not depend on this object when the
    // move ends.
    BrigeTween::move(begin, checkPoint->position(), config::Delay).then(begin, [part = *this] {
        part.begin->hide();
        part.end->show();
    });
}

void SceneChoin::describe(Schema& schema) {
    schema.required("posToPos", &SceneChoin::posToPos);
}

void ManyChoin::describe(Schema& schema) {
    PartsLesson::describe(schema);
    schema.optional("typeMove", &ManyChoin::typeMove);
}

void ManyChoin::startBegin() {
    PartsLesson::startBegin();
    after(config::MOVE, [this] { PlayGame(); });
}

void ManyChoin::PlayGame() {
    _countScene = 0;
    openInputAfter(config::MOVE);
    showOnly(content().scenes, question());
    _sceneChoin = content().scenes[question()]->get<SceneChoin>();
    for (const PosToPos& part : _sceneChoin->posToPos) {
        part.end->hide();
    }
    _lulo->Speak(content().contentAnswer[question()]);
    narrate(clips().clipOne[question()]);
}

void ManyChoin::CheckOnItemGame(Node& item) {
    if (item.name() != content().contents[question()]) {
        checkFail();
        return;
    }
    const List<PosToPos>& parts = _sceneChoin->posToPos;
    // An id that is not a number becomes -1, which is no index, so the tap is ignored and costs no
    // heart.
    const int number = parseInt(item.get<ItemClick>()->id).value_or(-1);
    if (!parts.hasIndex(number)) {
        return;
    }
    // Closed while the part flies, so that a second tap cannot count it twice.
    closeInput();
    parts[number].Play();
    // With three parts, the first two reopen the input after `config::Delay`; the third leaves it
    // closed and scores.
    if (++_countScene < parts.count()) {
        _lulo->smile();
        openInputAfter(config::Delay);
        return;
    }
    soundEffect("yes");
    _lulo->jump();
    after(config::MOVE, [this] {
        ++score;
        YesCommon();
    });
}

void ManyChoin::YesCommon() {
    showScore();
    steps().wait(2 * config::MOVE).then([] { soundEffect("drop"); }).wait(config::Delay).then([this] {
        changeScene();
    });
}

void ManyChoin::changeScene() {
    ++_count;
    after(config::MOVE, [this] { hasQuestionLeft() ? PlayGame() : finishGame(); });
}

} // namespace lessons
