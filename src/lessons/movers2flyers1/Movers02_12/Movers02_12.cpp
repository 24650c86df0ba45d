/*
 * Draws one of the targets at random for each question and asks for the word of that place. The
 * draw is kept in _choinOneFromThree, which steers the blinking line, the right target and the
 * sentence and voice of the answer, so it must not change until the answer has been shown. Content
 * comes from the DataEditor on the lesson's own node.
 */
#include "lessons/movers2flyers1/Movers02_12/Movers02_12.h"

#include "core/widgets/pictureViews.h"
#include "effects/boards/scene/answerBoards.h"

namespace lessons::movers02_12 {

ENGINE_COMPONENT(Movers02_12, "Movers02_12");

Movers02_12::Movers02_12()
    : GunShotLesson({.beforeNextQuestion = {1.5F * config::CHANGE},
                     .effects = {{"effect", 0}, {"yes", 1}, {"no", 2}, {"gun", 3}}}) {}

void Movers02_12::describe(Schema& schema) {
    GunShotLesson::describe(schema);
    schema.required("scenesGames", &Movers02_12::scenesGames);
    schema.required("_soundManager", &Movers02_12::_soundManager);
    schema.optional("control", &Movers02_12::control);
    schema.optional("_choinOneFromThree", &Movers02_12::_choinOneFromThree);
    // An empty string means the lesson is fit to run; any other text names what is lacking.
    schema.rule<Movers02_12>([](const Movers02_12& lesson) -> std::string {
        if (!lesson.control) {
            return "control is empty: the shots would never be judged";
        }
        if (!lesson.get<DataEditor>()) {
            return "the lesson reads its content from a DataEditor on its own node, and there is none";
        }
        return {};
    });
}

void Movers02_12::setZQKEvent() {
    // Fetched before the base set-up, because holder() dereferences data_ for anyone who asks for
    // the content.
    data_ = get<DataEditor>();
    GunShotLesson::setZQKEvent();
}

void Movers02_12::ask(int asked) {
    const FullData& words = content();
    popup()->PlayByStyle({words.contents[asked] + " ........... ", " ............ ", words.contentAnswer[asked]});
    // A draw of 1 makes the line blink at place 1, puts the name of targets()[1] in current, and
    // lets showAnswer read list 1 at this question.
    _choinOneFromThree = ShuffleArray::choinOne(targets().count());
    get<viewScreen>()->Play(asked, words.scenes, _choinOneFromThree);
    current = targets()[_choinOneFromThree]->node().name();
    data_->PlayContent(asked);
}

void Movers02_12::showAnswer(int asked) {
    const std::string sentence = data_->choinWordClip(_choinOneFromThree)[asked];
    const Sound voice = data_->choinClipSound(_choinOneFromThree)[asked];
    popup()->PlayByStyle({sentence, "", ""});
    narrate(voice);
    noteAnswer(sentence, sentence, _choinOneFromThree, voice);
}

void Movers02_12::calm() {
    get<viewScreen>()->stopLine();
    GunShotLesson::calm();
}

void Movers02_12::showResults(const List<int>& ListEnds) {
    if (const auto board = boardPage().get<StandFinishTVArrow>()) {
        board->PlayEnd(ListEnds, rightTurnsNoted(), content().sceneFinishs, sounds());
    }
}

} // namespace lessons::movers02_12
