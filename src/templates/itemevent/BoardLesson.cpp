/*
 * Drives the cycle of turns that its members share: startBegin leads after a wait to beginTurn,
 * which calls PlayGame, and changeScene closes the turn and schedules the next one or finishGame.
 * Two flags guard each turn, so that it is noted once and left once. Results are stored by turn in
 * _checkResult.checks, while _randoms tells which question a turn asked; the functions that build
 * lists for the result boards translate between these two numberings.
 */
#include "templates/itemevent/BoardLesson.h"

#include "core/Brige.h"
#include "core/text/texts.h"
#include "core/widgets/hearts.h"
#include "core/widgets/pictureViews.h"
#include "core/widgets/sweeps.h"
#include "effects/glows/lines.h"

namespace lessons {

// The base and listSounds are initialised before settings_, as listSounds is declared ahead of it,
// so both read the settings before they are moved away. Declaring settings_ first would leave
// listSounds with a moved-from table.
BoardLesson::BoardLesson(BoardLessonSettings settings)
    : ItemEventLesson(settings.habits), listSounds(settings.effects), settings_(std::move(settings)) {}

void BoardLesson::describe(Schema& schema) {
    ItemEventLesson::describe(schema);
    schema.optional("TIMEDELAY", &BoardLesson::TIMEDELAY);
    schema.optional("TIMEPPLAY", &BoardLesson::TIMEPPLAY);
    schema.optional("FAILMAX", &BoardLesson::FAILMAX);
    schema.optional("findRect", &BoardLesson::findRect);
    schema.optional("LOOPSOUND", &BoardLesson::LOOPSOUND);
    schema.optional("NEXTWHENFAIL", &BoardLesson::NEXTWHENFAIL);
    schema.optional("SOUNDBEIGN", &BoardLesson::SOUNDBEIGN);
    schema.optional("SOUNDEND", &BoardLesson::SOUNDEND);
}

void BoardLesson::needPopupAndView(Schema& schema) {
    schema.needs("viewScreen");
    needPopup(schema);
}

void BoardLesson::needPopup(Schema& schema) {
    // The message appears when the node has a DataEditorMore whose control is empty. A node
    // without a DataEditorMore gets no message from this rule.
    schema.rule<BoardLesson>([](const BoardLesson& lesson) -> std::string {
        const auto data = lesson.get<DataEditorMore>();
        if (data && !data->control) {
            return "the lesson moves on only through its popup, and the DataEditorMore has no control";
        }
        return {};
    });
}

void BoardLesson::startBegin() {
    // The order is drawn before anything else, because the turns and the results find their
    // questions through it.
    drawOrder();
    if (const auto decoration = get<EffectChange>(); decoration && settings_.startShowsSweep) {
        decoration->activeEffect();
    }
    openPlayPage();
    after(secondsOf(settings_.beforeFirstQuestion), [this] { beginTurn(); });
    if (popup() && settings_.startCalmsPopup) {
        popup()->comeBack();
    }
    prepare();
    if (settings_.playsMusic) {
        startMusic();
    }
}

void BoardLesson::CheckOnEventGame(int code) {
    // This only writes to the log; the code still goes on to the base, whether it is known or not.
    if (settings_.logsUnknownNames && code != LearnEvent::START && code != LearnEvent::REPLAY) {
        logDebug("none");
    }
    ItemEventLesson::CheckOnEventGame(code);
}

void BoardLesson::OnEventEffect(const std::string& name) {
    if (settings_.logsUnknownNames && !listSounds.contains(name)) {
        logDebug("none sound");
    }
    playFromBank(*sounds(), clips(), listSounds, name);
}

void BoardLesson::beginTurn() {
    // Both flags are set before PlayGame, which may note a result at once, as the balloon lesson
    // does. Resetting turnDecided_ afterwards would let the same turn be noted twice.
    turnOpen_ = true;
    turnDecided_ = false;
    PlayGame();
}

bool BoardLesson::decideTurn(bool isRight) {
    // The exchange returns the old flag and sets it in one step, so the first call passes and
    // later ones in the turn stop here.
    if (std::exchange(turnDecided_, true)) {
        return false;
    }
    // Results are appended, so checks[n] belongs to turn n only if each turn is decided before the
    // next one begins.
    _checkResult.checks.push_back(isRight);
    return true;
}

void BoardLesson::changeScene() {
    changeSceneAfter(settings_.beforeNextQuestion, settings_.beforeFinish);
}

void BoardLesson::changeSceneAfter(LessonWait beforeNext, LessonWait beforeEnd) {
    // A second call in the same turn finds the flag down and leaves _count alone; otherwise a
    // question would be skipped.
    if (!std::exchange(turnOpen_, false)) {
        return;
    }
    // Raised before hasQuestionLeft is asked, so that the test concerns the coming turn and not
    // the one just ended.
    ++_count;
    if (hasQuestionLeft()) {
        after(secondsOf(beforeNext), [this] { beginTurn(); });
    } else {
        after(secondsOf(beforeEnd), [this] { finishGame(); });
    }
}

void BoardLesson::finishGame() {
    if (!claimEnding()) {
        return;
    }
    openEndPage(settings_.endPage);
    if (settings_.playsFinishSound) {
        playEffect(kFinishClip);
    }
    showResults(rightAnswers());
}

// If _randoms is 2, 0, 1 and the checks are right, wrong, right, the result is 2, 1. The loop runs
// over the checks, so turns without a result are left out.
List<int> BoardLesson::rightAnswers() const {
    List<int> answers;
    for (int turn = 0; turn < _checkResult.checks.count(); ++turn) {
        if (_checkResult.checks[turn]) {
            answers.push_back(_randoms[turn]);
        }
    }
    return answers;
}

// Returns positions, not content indexes: for the same record as above it gives 0, 2.
List<int> BoardLesson::rightTurns() const {
    List<int> turns;
    for (int turn = 0; turn < _checkResult.checks.count(); ++turn) {
        if (_checkResult.checks[turn]) {
            turns.push_back(turn);
        }
    }
    return turns;
}

List<int> BoardLesson::askedQuestions() const {
    List<int> questions;
    for (int turn = 0; turn < _checkResult.checks.count(); ++turn) {
        questions.push_back(_randoms[turn]);
    }
    return questions;
}

Node& BoardLesson::boardPage() const {
    // The other choice is the fixed kEndPage, not settings_.endPage; a member that opens a
    // different end page does not move the board with it.
    return *pages()[settings_.boardOnLastPage ? pages().count() - 1 : kEndPage];
}

void BoardLesson::captionReplay(bool missedSome) const {
    captionOf(itemGame(kReplayButton)).setText(missedSome ? config::PlAYAGAIN : config::REPlAY);
}

void BoardLesson::captionOrReport(bool missedSome, const char* missedCaption, int button) {
    captionOf(itemGame(button)).setText(missedSome ? missedCaption : config::REPlAY);
    if (!missedSome) {
        tellHost(*this, config::Delay);
    }
}

// Walks the questions in content order and looks up the turn of each. If _randoms is 2, 0, 1,
// question 0 takes the entry of turn 1, question 1 that of turn 2 and question 2 that of turn 0. A
// question without a result is skipped and later entries move up, so places match question numbers
// only when every question has a result.
wordFinish BoardLesson::notedByQuestion() const {
    wordFinish ordered;
    for (int asked = 0; asked < questionCount(); ++asked) {
        const int turn = _randoms.indexOf(asked);
        if (turn < 0 || !_checkResult.checks.hasIndex(turn)) {
            continue;
        }
        ordered.checks.push_back(_checkResult.checks[turn]);
        appendTurn(ordered, _checkResult, turn);
    }
    return ordered;
}

void BoardLesson::sweep() {
    if (const auto decoration = get<EffectChange>()) {
        decoration->effectScene();
    }
}

void BoardLesson::fadeInFindRect(float seconds) {
    if (findRect) {
        tween::fade(findRect->node(), 1, seconds);
    }
}

void BoardLesson::showPicture(int index) {
    if (const auto view = get<viewScreen>()) {
        view->PlayNoneRandom(index, content().scenes);
    }
}

// Needs a popup, while the picture and the glowing line are left out when the node lacks them.
void BoardLesson::showPictureQuestion(int asked) {
    popup()->PlayByStyle({"", "", kQuestionDots});
    showPicture(asked);
    if (const auto lines = get<ControlLineEffectGlow>()) {
        lines->Play(asked);
    }
}

void BoardLesson::flyIntoSentence(Ref<Node> card, Ref<Camera> fingerSeenBy) {
    const auto drop = get<TextDrop>();
    if (!drop) {
        return;
    }
    const Ref<Node> word = holder().ItemGame[kFlyingWord];
    // The way runs from its first entry to its last: the card, then the slot in the sentence.
    const List<Ref<Node>> way = {card, holder().ItemGame[kSentenceSlot]};
    if (fingerSeenBy) {
        drop->PlayDropByMouse(word, way, fingerSeenBy);
    } else {
        drop->PlayDrop(word, way);
    }
}

void BoardLesson::loseHeart() {
    // Raised first, so the first miss passes index 0 to the hearts.
    ++_countFail;
    if (const auto hearts = get<heartDie>()) {
        hearts->brokenHeart(_countFail - 1);
    }
}

void BoardLesson::playEffect(int clip) {
    // The number indexes clipEffect directly; the names in listSounds play no part here.
    sounds()->playbegin(SoundSources::kEffects, clips().clipEffect[clip]);
}

} // namespace lessons
