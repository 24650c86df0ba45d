/*
 * Plays turns in which a picture is marked, a sentence is spoken and the child answers by bursting
 * one of two balls. `prepare` draws two lists of booleans once, and `PlayGame` reads them to pick
 * the sentence, the expected answer and the marker's place. A tap goes to `CheckOnItemGame`: a
 * right ball leads through `answerRightly` to the next scene, a wrong one back to the same turn
 * through `combackGame`. Wrong taps add to `_countFail`, which picks the caption in `finishGame`.
 */
#include "lessons/prestarters/PreStarters01_06.h"

#include "core/Brige.h"
#include "core/ShuffleArray.h"
#include "core/relays/ItemClick.h"
#include "effects/balls/Ball.h"

namespace lessons::prestarters01_06 {

namespace {
constexpr Vec3 kHitOffset{20, 35, 0};
constexpr const char* kYesAnswer = "Yes, it is.";
constexpr float kAnswerVoiceDelay = 1;
constexpr float kEndPageAfter = 10;
// The two voices of `clipThree`.
constexpr int kYesVoice = 0;
constexpr int kOtherVoice = 1;
} // namespace

ENGINE_COMPONENT(PreStarters01_06, "PreStarters01_06");

PreStarters01_06::PreStarters01_06() : BoardLesson({.logsUnknownNames = true, .beforeFinish = {config::CHANGE}}) {}

void PreStarters01_06::describe(Schema& schema) {
    BoardLesson::describe(schema);
    schema.operation("combackGame", &PreStarters01_06::combackGame);
}

void PreStarters01_06::prepare() {
    const int sentences = content().contents.count();
    // Both lists are as long as `contents`, while the turns are counted by `btnWords`, so
    // `contents` must not be the shorter.
    _randomContent = ShuffleArray::makeBoolChoin(sentences);
    _randomQuestion = ShuffleArray::makeBoolChoin(sentences);
}

PreStarters01_06::Sentence PreStarters01_06::sentenceFor(int asked, bool isOwn) const {
    const bool byAnswer = _randomContent[asked];
    const List<std::string>& texts = byAnswer ? content().contentAnswer : content().contents;
    const List<Sound>& voices = byAnswer ? clips().clipTwo : clips().clipOne;
    int chosen = asked;
    if (!isOwn) {
        // `others` holds indexes into `texts`, so text and voice still match when another item's
        // sentence is said. It must not be empty: some sentence in the list has to differ from the
        // asked one.
        const List<int> others = ShuffleArray::choinOneFromArry(texts[asked], texts);
        chosen = others[ShuffleArray::createList(others.count())[0]];
    }
    return {texts[chosen], voices[chosen]};
}

void PreStarters01_06::PlayGame() {
    sweep();
    itemGame(kShown).show();
    // Marked right from the outset, because a wrong tap here only adds to `_countFail` and lets
    // the child try again.
    decideTurn(true);
    openInputAfter(TIMEPPLAY);
    itemGame(kYesBall).get<Ball>()->Reset();
    itemGame(kNoBall).get<Ball>()->Reset();
    labelOf(itemGame(kCleared)).setText("");

    const int asked = question();
    _currentStr = _randomQuestion[asked] ? "Yes" : "No";
    const Sentence sentence = sentenceFor(asked, _randomQuestion[asked]);
    // The voice starts halfway through the wait for input. The clip is copied into the callback
    // because `sentence` is gone by then.
    after(TIMEPPLAY * 0.5F, [this, clip = sentence.clip] { narrate(clip); });
    if (popup()) {
        popup()->playReadByPopup({sentence.text, ""}, 0);
    }
    // `image` holds the pictures of `contentAnswer` first and those of `contents` after them: with
    // 6 answers, item 2 is at image 2 or image 8.
    const int pointed = _randomContent[asked] ? asked : content().contentAnswer.count() + asked;
    itemGame(kQuestionMarker).setLocalPosition(content().image[pointed]->node().localPosition());
}

void PreStarters01_06::CheckOnItemGame(Node& item) {
    // Checked before the answer is claimed, so that a tap on anything else does not use up the
    // claim.
    if (item.name() != "Ball") {
        logDebug("none");
        return;
    }
    if (!claimAnswer()) {
        return;
    }
    closeInput();
    soundEffect("gun");
    item.get<Ball>()->Boom();
    itemGame(kHitMarker).setLocalPosition(item.localPosition() + kHitOffset);
    if (item.get<ItemClick>()->id == _currentStr) {
        answerRightly(item);
        return;
    }
    soundEffect("no");
    after(config::Delay, [this] { popup()->NoPlayEvent(); });
    after(config::CHANGE, [this] { combackGame(); });
    ++_countFail;
}

void PreStarters01_06::answerRightly(Node& ball) {
    after(config::Delay, [this] { popup()->YesPlayEvent(); });
    const std::string answer = captionOf(ball).text();
    sounds()->SoundRead(SoundSources::kReading, clips().clipThree[answer == kYesAnswer ? kYesVoice : kOtherVoice],
                        kAnswerVoiceDelay);
    Node& label = itemGame(kAnswerLabel);
    label.setPosition(ball.position());
    labelOf(label).setText(answer);
    tween::moveRect(label, itemGame(kAnswerPlace).localPosition(), config::MOVE).then(this, [this] {
        Label& flown = labelOf(itemGame(kAnswerLabel));
        // The text is handed to the popup before the label is blanked.
        popup()->playReadByPopup({"", flown.text()}, 1);
        flown.setText("");
        after(config::CHANGE, [this] { changeScene(); });
    });
}

void PreStarters01_06::combackGame() {
    itemGame(kShown).show();
    openInput();
}

void PreStarters01_06::finishGame() {
    if (!claimEnding()) {
        return;
    }
    if (popup()) {
        popup()->PlayEnd();
    }
    playEffect(kFinishClip);
    labelOf(itemGame(kEndCaption)).setText(_countFail > 0 ? config::PlAYAGAIN : config::REPlAY);
    for (const int hidden : {kYesBall, kNoBall, kQuestionMarker, kAnswerPlace, kHitMarker, kHiddenAtEnd}) {
        itemGame(hidden).hide();
    }
    startParade();
    after(kEndPageAfter, [this] {
        pages()[kEndPage]->show();
        if (const auto host = get<Brige>()) {
            after(config::Delay, [host] { host->Call(); });
        }
    });
}

void PreStarters01_06::startParade() {
    const float endX = itemGame(kParadeEnd).localPosition().x;
    // Each figure keeps its own height and takes its own time, so `timeDelays` needs an entry for
    // every one of `scenes`.
    for (int walker = 0; walker < content().scenes.count(); ++walker) {
        Node& figure = *content().scenes[walker];
        tween::moveRect(figure, {endX, figure.localPosition().y, 0}, content().timeDelays[walker]).forever();
    }
}

} // namespace lessons::prestarters01_06
