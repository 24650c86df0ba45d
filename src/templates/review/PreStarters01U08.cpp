/*
 * Runs a review round whose form depends on the fields the scene sets. `startBegin` prepares the
 * mascots and opens the game, and `PlayGame` deals the choices, writes and speaks the question and
 * then opens it. A right answer reaches `celebrate`, which goes on to `EndYes` or to a video;
 * `EndYes` clears the question and `moveOn` picks what follows. With `isDoubleClick`, `words_`
 * keeps track of which of two words is asked, and the bubble, the answer's place and the step
 * after it all depend on that.
 */
#include "templates/review/PreStarters01U08.h"

#include "core/BrigeTween.h"
#include "core/nodeLists.h"
#include "effects/boards/VideoTV.h"
#include "effects/characters/Moods.h"
#include "effects/characters/RDMove.h"
#include "engine/scene/Scenes.h"

namespace lessons {
namespace {
constexpr float kLongMoodSeconds = 2 * config::CHANGE;
constexpr float kAnswerOnShowSeconds = 2 * config::CHANGE;
constexpr Vec3 kSecondMascotPlace{300, 0, 0};
constexpr Vec3 kSecondWordOffset{300, 0, 0};
constexpr int kTapClip = 9;
} // namespace

ENGINE_COMPONENT(PreStarters01U08, "PreStarters01U08");

PreStarters01U08::PreStarters01U08()
    : ReviewGame({.arrival = BrigeTween::ProTween, .leaving = BrigeTween::ProTween, .videos = {}}) {}

void PreStarters01U08::describe(Schema& schema) {
    ReviewGame::describe(schema);
    schema.optional("iVideo", &PreStarters01U08::iVideo);
    schema.optional("isNoneVideoYes", &PreStarters01U08::isNoneVideoYes);
    schema.optional("isSub", &PreStarters01U08::isSub);
    schema.optional("isChangeDelay", &PreStarters01U08::isChangeDelay);
    schema.optional("isShowContent", &PreStarters01U08::isShowContent);
    schema.optional("isEffects", &PreStarters01U08::isEffects);
    schema.optional("isQuestion", &PreStarters01U08::isQuestion);
    schema.optional("isDoubleClick", &PreStarters01U08::isDoubleClick);
    schema.optional("isOffSoundYes", &PreStarters01U08::isOffSoundYes);
    schema.optional("isHelp", &PreStarters01U08::isHelp);
    schema.optional("Delay", &PreStarters01U08::Delay);
    schema.optional("subcontent", &PreStarters01U08::subcontent);
    schema.optional("Type", &PreStarters01U08::Type);
    schema.optional("soundAnswers", &PreStarters01U08::soundAnswers);
    schema.optional("BoneUIPrefabs", &PreStarters01U08::BoneUIPrefabs);
    schema.optional("scale", &PreStarters01U08::scale);
    schema.optional("isBoneUI", &PreStarters01U08::isBoneUI);
    schema.optional("isFast", &PreStarters01U08::isFast);
    schema.optional("TypeMove", &PreStarters01U08::TypeMove);
    schema.optional("buy", &PreStarters01U08::buy);
    schema.optional("posArrows", &PreStarters01U08::posArrows);
}

void PreStarters01U08::setZQKEvent() {
    ReviewGame::setZQKEvent();
    listen(LearnEvent::EVENTITEMSSTEP, &PreStarters01U08::DropToContent);
    // The mark is optional: `checkUI` stays empty in a scene without it, and each use tests for
    // that.
    if (const Ref<Node> mark = scenes().findNode("checkUI", Search::All)) {
        checkUI = mark->get<common::check>();
    }
    shop_.stock();
    melons_.PosMelon(review::MelonPatch::kRecord);
    if (Type == kYesNo) {
        yesNo_.hideYesNo(false);
        yesNo_.addAnswer();
    }
    if (isSub) {
        // `editor->sub` is dereferenced here, so a scene that sets `isSub` must supply it.
        bubble_.use(*editor->sub);
        bubble_.setShown(false);
    }
    if (!isVideoContent) {
        review::parkEach(data().images);
    }
}

void PreStarters01U08::onStart() {
    ReviewGame::onStart();
    data().nodeManage[kGameStep].GameItems[0]->show();
    if (isHelp) {
        soundEffect("help");
    }
}

void PreStarters01U08::startBegin() {
    // The mascot comes first because `setUpMoods` reads `_spine`.
    createMascot();
    setUpMoods();
    editor->GameAction(kGameStep);
    openGame();
    if (isBoneUI) {
        addSecondMascot();
    }
}

// The mascot may carry both a greeting and a moods component; the greeting is switched off and the
// moods on. Either may be absent.
void PreStarters01U08::setUpMoods() const {
    if (const auto greeting = _spine->get<RDMove>()) {
        greeting->setEnabled(false);
    }
    if (const auto moods = _spine->get<spine>()) {
        moods->setEnabled(true);
        if (Type == kFirstWord || Type == kWholeSentence) {
            moods->Delay = kLongMoodSeconds;
        }
    }
}

void PreStarters01U08::addSecondMascot() {
    _UIBone = Model::Editor::createPrefabSprite(BoneUIPrefabs);
    // The parent is set first, because the place and the scale that follow are relative to it.
    _UIBone->setParent(scenes().findNode("sub", Search::All));
    _UIBone->setLocalPosition(kSecondMascotPlace);
    _UIBone->setLocalScale(static_cast<float>(scale));
}

// Does nothing without `isBoneUI`, when `_UIBone` is empty, so callers need not test for the
// second mascot.
void PreStarters01U08::react(Reaction reaction) const {
    if (isBoneUI) {
        _UIBone->get<RDMove>()->play(reaction);
    }
}

// The order matters. `beginQuestion` precedes the dealing, which asks `yesNo_` whether the ball
// has rolled, and the dealing precedes `sub`, which needs the word pair that `DoubleClick` begins.
Routine PreStarters01U08::PlayGame() {
    yesNo_.beginQuestion();
    dealChoices();
    showQuestionScene();
    if (iVideo == kQuestionVideo) {
        videos_.showTV();
    }
    sub(0);
    speakQuestion();
    claw_.lineTip();
    if (Type > kPlain) {
        yesNo_.motipGame();
    }
    _spine->setPosition(Pos[kMascotPlace]);
    melons_.PosMelon(review::MelonPatch::kLayOut);
    // This is the constant `config::Delay`, not the scene's `Delay` field, which `changeScene`
    // uses.
    co_await waitSeconds(isVideoContent ? config::Delay : config::CHANGE / 2);
    openQuestion();
}

void PreStarters01U08::dealChoices() {
    // `isChoin` is tested first, so it overrides `isDoubleClick` in the choice of how to deal.
    if (isChoin) {
        cards_.Choin(0, review::CardTable::Decoys::AnyOther);
    } else if (isDoubleClick) {
        DoubleClick(0, 0);
    } else {
        oneClick(0, answer());
    }
}

void PreStarters01U08::oneClick(int firstSlot, const std::string& id) {
    pictures_.choose(editor->getItems(id, readsItemClick()), iVideo == kNoVideo);
    // The flag is true at once for `kPlain`; for the other types it depends on whether the ball
    // has rolled.
    pictures_.deal(firstSlot, Type == kPlain || yesNo_.hasBallRolled());
}

// Word 0 starts a new pair from the sentence and any other value steps to the next word. This must
// happen before `oneClick`, which is given the word now asked.
void PreStarters01U08::DoubleClick(int firstSlot, int word) {
    if (word == 0) {
        words_.begin(sentence(), data().contents);
    } else {
        words_.next();
    }
    oneClick(firstSlot, words_.asked());
}

void PreStarters01U08::speakQuestion() {
    if (buy) {
        buy->Play();
    }
    if (const Sound asked = questionClip()) {
        sounds()->playbegin(kWordChannel, asked);
    }
}

// A shop order takes precedence over `isQuestion`. An empty result means that nothing is read, and
// `speakQuestion` tests for it.
Sound PreStarters01U08::questionClip() const {
    if (buy) {
        return shop_.order();
    }
    return isQuestion ? bank().clipTwo[question()] : Sound();
}

void PreStarters01U08::sub(int iSub) {
    if (!isSub) {
        return;
    }
    bubble_.setShown(true);
    std::string text = isShowContent ? answer() : sentence() + (Type == kPlain ? subcontent : "");
    if (isDoubleClick) {
        bubble_.pointArrow(posArrows, iSub);
        text = words_.withGaps(text, iSub);
    } else if (Type == kYesNo) {
        text = yesNo_.drawQuestionText();
    } else if (Type == kFirstWord) {
        text = replaceAll(sentence(), review::firstWordOf(sentence()), review::kGap);
    }
    bubble_.callSub(text);
}

// The node's name picks the handler, so it must match one of these strings exactly; any other name
// goes to `ReviewGame`.
void PreStarters01U08::onItem(Node& item) {
    if (item.name() == "DouleTouch") {
        pictures_._Touch(item, words_.asked());
    } else if (item.name() == "Melon") {
        melons_._Melon(item, review::firstWordOf(sentence()));
    } else if (item.name() == "Ball") {
        yesNo_.kick(item);
    } else {
        ReviewGame::onItem(item);
    }
}

void PreStarters01U08::DropToContent(const Payload& arrival) {
    const Ref<Node> item = arrival.node();
    // While `LineTip` is set, only items listed in `YesNo` are passed on; without it, every
    // arriving item is.
    const bool aimsClaw = editor->LineTip && !data().YesNo.contains(item);
    if (item && !aimsClaw) {
        yesNo_.receive(*item);
    }
}

void PreStarters01U08::placeMarksOn(const Node& item) {
    ReviewGame::placeMarksOn(item);
    if (checkUI) {
        // The position is copied as a local one, so the mark lands on the item only if the parents
        // of both share the same frame.
        checkUI->node().setLocalPosition(item.localPosition());
    }
}

void PreStarters01U08::sendOff(Ref<Node> item) {
    const auto arrive = [this, item] { callEffect(item); };
    // Only `kQuestionVideo` passes this test, and `TypeMove` is then not looked at. A second word
    // lands 300 to the right of the first: an answer place of (0, 100, 0) becomes (300, 100, 0).
    if (iVideo != kNoVideo && iVideo != kEndVideo) {
        const Vec3 place = Pos[kAnswerPlace] + (words_.asksSecond() ? kSecondWordOffset : Vec3());
        BrigeTween::moveRect(item, place, config::Delay).then(this, arrive);
    } else if (TypeMove == kToCustomer) {
        shop_.serve(item);
    } else if (TypeMove == kToAnswerPlace) {
        // With `isShowContent` the item moves to where it already is, which keeps it still but
        // runs `callEffect` after the same delay.
        BrigeTween::move(item, isShowContent ? item->position() : Pos[kAnswerPlace], config::Delay).then(this, arrive);
    }
}

// `isEffects` governs more than the burst: when it is off, or there is no `effect`, the item is
// not parked here and the bubble's text is not completed.
void PreStarters01U08::callEffect(Ref<Node> item) {
    if (!effect || !isEffects) {
        return;
    }
    playEffectAt(Pos[kAnswerPlace]);
    if (iVideo > kNoVideo) {
        item->setLocalPosition(config::PosOut);
    }
    if (isShowContent) {
        return;
    }
    if (isDoubleClick) {
        // The number is how many gaps are now filled: 1 after the first word, 2 after the second.
        sub(words_.asksSecond() ? 2 : 1);
    } else {
        bubble_.callSub(Type == kPlain ? concat(sentence(), " ", lowerCase(answer()), ".") : sentence());
    }
}

// The clip is returned even when it is not played here, as for a shop order or the first word of a
// pair.
Sound PreStarters01U08::sayAnswer() {
    if (buy) {
        return shop_.order();
    }
    const Sound word = bank().clipOne[question()];
    if (!isDoubleClick || words_.asksSecond()) {
        sounds()->playWhenIdle(kWordChannel, word);
    }
    return word;
}

void PreStarters01U08::celebrate(Sound word, Ref<Node> item) {
    react(kGlad);
    if (checkUI) {
        checkUI->Movecheck(true);
    }
    melons_.PosMelon(review::MelonPatch::kClear);
    if (!IsLoopSound && !isDoubleClick) {
        // An answer given while the question is read is echoed once the reading ends, never over it.
        sounds()->playAfterReading(kEchoChannel, word, kWordChannel, questionClip());
    }
    cheer();
    // Without video content the question ends straight away; otherwise a video starts after
    // `config::CHANGE`, and `isNoneVideoYes` decides which.
    if (!isVideoContent) {
        EndYes(item);
    } else if (isNoneVideoYes) {
        after(config::CHANGE, [this, item] { videos_.playAnswer(item); });
    } else {
        after(config::CHANGE, [this, item] { videos_.playPraise(item); });
    }
}

// The answer stays on show for twice `config::CHANGE`, then the question is cleared, and `moveOn`
// follows after `config::MOVE`.
void PreStarters01U08::EndYes(Ref<Node> item) {
    if (!isOffSoundYes) {
        soundEffect("yes");
    }
    steps().wait(kAnswerOnShowSeconds).then([this, item] { clearQuestion(item); }).wait(config::MOVE).then([this] {
        moveOn();
    });
}

void PreStarters01U08::clearQuestion(Ref<Node> item) {
    // When the content has scenes, hiding them is enough, and neither the pictures nor the claw
    // are touched.
    if (!data().scenes.empty()) {
        hideAll(data().scenes);
    } else {
        if (iVideo > kNoVideo) {
            // A copy, so that taking out the answered item leaves `data().images` whole for later
            // questions.
            List<Ref<Node>> others = data().images;
            others.remove(item);
            parkAll(others);
        }
        claw_.letGo();
    }
    react(kCalm);
    soundEffect("drop");
}

void PreStarters01U08::moveOn() {
    // Between the words of a pair the bubble stays, since it shows the sentence being filled in.
    if (!isDoubleClick) {
        pages()[kIntroPage]->hide();
        bubble_.setShown(false);
    }
    // Tested first, so when a reward video plays, neither the pause nor the second word is started
    // here.
    if (iVideo == kQuestionVideo && !data().winPaths.empty()) {
        videos_.playReward();
    } else if (!isDoubleClick || words_.asksSecond()) {
        // With `isFast` the pause is `config::MOVE` alone; otherwise `config::CHANGE` is added.
        after((isFast ? 0 : config::CHANGE) + config::MOVE, [this] { changeScene(); });
    } else {
        // Deals for the second word without another run of `PlayGame`, so the question is not
        // spoken again and the round does not advance.
        DoubleClick(0, 1);
    }
}

void PreStarters01U08::changeScene() {
    // A word pair uses up two questions, so ten questions make five rounds and seven make three.
    // When `advance` returns false, nothing further is scheduled here.
    if (advance(rounds())) {
        bubble_.setShown(false);
        // True waits `config::Sleep`; false waits the scene's `Delay`.
        after(isChangeDelay ? config::Sleep : Delay, [this] { askOrFinish(rounds()); });
    }
}

void PreStarters01U08::onMistake() {
    if (buy) {
        buy->no();
    }
    if (checkUI) {
        checkUI->Movecheck(false);
    }
    react(kSorry);
}

void PreStarters01U08::clearStage() {
    if (const Ref<Node> prompt = scenes().findNode("Question")) {
        prompt->hide();
    }
    review::parkEach(data().images);
    if (isBoneUI) {
        _UIBone->hide();
    }
    bubble_.setShown(false);
}

void PreStarters01U08::prepareWinBoard(VideoTV& board) const {
    if (iVideo == kNoVideo) {
        board.isVideo = true;
    }
}

void PreStarters01U08::playEndVideo(bool isWin) {
    // With neither video content nor a video mode, the game ends without a video and the sound
    // control stays where it is.
    if (isVideoContent || iVideo > kNoVideo) {
        parkSoundControl();
        videos_.playEnding(isWin, isWin);
    }
}

void PreStarters01U08::playNamedEffect(const std::string& name) {
    if (name == "help") {
        // Sent on as an event, so that asking for help by name and by code takes the same path.
        CheckOnEventGame(LearnEvent::HELP);
    } else {
        playOnAnyEffectChannel(name == "tapOn" ? bank().clipEffect[kTapClip] : editor->effectClip(name));
    }
}

} // namespace lessons
