/*
 * Carries a review game from its intro to its end board: it draws the question order, judges
 * answers, keeps score and hearts, and leaves the look of each round to virtual methods. A right
 * answer runs checkYes, YesCommon and celebrate, after which the derived class calls advance and
 * askOrFinish; a wrong one runs checkFail, which reopens the same question or ends the game. The
 * _count index, the waitsForAnswer_ flag and the _isRead flag tie these steps together, and since
 * many of them run after a delay, they check again whether the game has ended.
 */
#include "templates/review/ReviewGame.h"

#include "effects/bars/BarControl.h"
#include "effects/boards/EndGame.h"
#include "effects/boards/VideoTV.h"
#include "effects/characters/Moods.h"
#include "effects/cues/flashes.h"
#include "engine/animation/Particles.h"
#include "engine/scene/Scenes.h"
#include "templates/review/items.h"

namespace lessons {
namespace {
constexpr float kLoopSeconds = 2 * config::CHANGE;
constexpr int kLastEffectChannel = 5;
} // namespace

ReviewGame::ReviewGame(ReviewStyle ownStyle)
    : ItemEventLesson({.skipsIntroOnReplay = false, .setsReplayFlag = true}), style(ownStyle) {
    keepForAnswers({kPraiseChannel, kComfortChannel});
}

void ReviewGame::describe(Schema& schema) {
    schema.rank(Rank::Controller);
    schema.required("editor", &ReviewGame::editor);
    schema.optional("isPimzo", &ReviewGame::isPimzo);
    schema.optional("ISNORANDOM", &ReviewGame::ISNORANDOM);
    schema.optional("IsLoopSound", &ReviewGame::IsLoopSound);
    schema.optional("NumberHeart", &ReviewGame::NumberHeart);
    schema.optional("isHeart", &ReviewGame::isHeart);
    schema.optional("isSpine", &ReviewGame::isSpine);
    schema.optional("UsingSprite", &ReviewGame::UsingSprite);
    schema.optional("isChoin", &ReviewGame::isChoin);
    schema.optional("isVideoContent", &ReviewGame::isVideoContent);
    schema.optional("isSkeletonScale", &ReviewGame::isSkeletonScale);
    schema.optional("skeletonScale", &ReviewGame::skeletonScale);
    schema.optional("bone", &ReviewGame::bone);
    schema.required("Pos", &ReviewGame::Pos);
    schema.optional("effect", &ReviewGame::effect);
    schema.required("check", &ReviewGame::check);
    schema.optional("NumberView", &ReviewGame::NumberView);
    schema.optional("wingamePrefab", &ReviewGame::wingamePrefab);
    schema.optional("gameOverPrefab", &ReviewGame::gameOverPrefab);
    schema.optional("spinePrefabs", &ReviewGame::spinePrefabs);
    schema.optional("BarPrefabs", &ReviewGame::BarPrefabs);
}

void ReviewGame::setZQKEvent() {
    ItemEventLesson::setZQKEvent();
    _clipYes = Model::Editor::clips("Audio/yes");
    _clipNo = Model::Editor::clips("Audio/no");
    listen(LearnEvent::EVENTITEMSSTEP, &ReviewGame::CheckOnBallon);
    listen(LearnEvent::BALLONSBOOM, &ReviewGame::VocabAction);

    const List<Ref<Node>>& images = data().images;
    // With cards there is a slot for each image; otherwise NumberView is held between 0 and the
    // number of images and melons. With NumberView 3, two images and four melons there are three
    // slots, and the loop below fills the first two.
    _oldPos.resize(isChoin ? images.size() : std::clamp(NumberView, 0, images.count() + data().Melons.count()));
    // The starting places have to be read before a round moves the pictures, or the slots would be
    // lost.
    for (int slot = 0; slot < _oldPos.count() && slot < images.count(); ++slot) {
        _oldPos[slot] = images[slot]->position();
    }
    if (!isChoin) {
        pictures_.giveIds();
    }

    const Ref<Node> menu = scenes().findNode("CanvasMenu", Search::All);
    // The list is read at index 0 when isPimzo is set and at 1 when it is not, so a list set in
    // the data must have an entry there.
    _Bar = Model::Editor::createPrefab(menu, BarPrefabs[isPimzo ? 0 : 1]);
    _soundLoop = Model::Editor::createPrefab(menu, "Prefabs/soundLoop");
}

void ReviewGame::onStart() {
    pages()[kIntroPage]->show();
    pages()[kEndPage]->hide();
}

void ReviewGame::drawOrder() {
    // Unlike the rest of the family, this game shuffles when the flag is set.
    _randoms = ShuffleArray::choinRD(ISNORANDOM, questionCount());
}

// Has to run before the first answer, since cheer and checkFail use _spine without testing it.
void ReviewGame::createMascot() {
    _spine = Model::Editor::createPrefab(scenes().findNode(bone, Search::All), spinePrefabs[isSpine ? 0 : 1]);
    if (isSkeletonScale) {
        _spine->setLocalScale(skeletonScale);
        if (const auto moods = _spine->get<spine>()) {
            moods->scale = skeletonScale; // It scales its node when it starts.
        }
    }
}

// The order is drawn first because both loopSound and PlayGame depend on it. Each call also starts
// a new chain of loop timers, so this belongs once at the start of a game.
void ReviewGame::openGame() {
    drawOrder();
    pages()[kIntroPage]->hide();
    startMusic();
    _Bar->setAnchoredPosition(Pos[kBarPlace].xy());
    _soundLoop->setAnchoredPosition(Pos[kLoopPlace].xy());
    loopSound();
    run(PlayGame());
}

void ReviewGame::loopSound() {
    // The next turn is booked before the conditions are tested, so the chain goes on through
    // silent stretches and can speak again once _isRead is set.
    after(kLoopSeconds, [this] { loopSound(); });
    if (IsLoopSound && _isRead && hasQuestion()) {
        sounds()->playbegin(kLoopChannel, bank().clipOne[question()]);
        if (const auto blink = _soundLoop->get<SoundRead>()) {
            blink->play();
        }
    }
}

void ReviewGame::showQuestionScene() {
    for (int i = 0; i < data().scenes.count(); ++i) {
        data().scenes[i]->setShown(i == question());
    }
}

void ReviewGame::openQuestion() {
    if (!hasEnded()) {
        ZQKEvent::Gamelock = true;
        // This copies the waiting flag and does not set it: the loop narration stays silent unless
        // waitForAnswer was called before the pause ended.
        _isRead = waitsForAnswer_;
        videos_.reset();
    }
}

void ReviewGame::CheckOnItemGame(Node& item) {
    soundEffect("click");
    // The click sounds even when no question is open, but an item is passed on only while there is
    // one, since judging it reads the answer by the question's index.
    if (hasQuestion()) {
        onItem(item);
    }
}

void ReviewGame::onItem(Node& item) {
    if (item.name() == "Touch") {
        pictures_._Touch(item, answer());
    } else if (item.name() == "Dig") {
        claw_.deliver(item);
    } else if (item.name() == "Card") {
        cards_.open(item);
    }
}

void ReviewGame::CheckOnBallon(const Payload& aim) {
    if (aim.node()) {
        claw_.aimAt(*aim.node());
    }
}

// The same event reports the claw's return, with a node, and a video's end, without one. Signals
// that come before the order is drawn are ignored, so a video in the intro does not move the
// sequence on.
void ReviewGame::VocabAction(const Payload& signal) {
    const bool isClawReturn = static_cast<bool>(signal.node());
    const bool hasStarted = !_randoms.empty();
    if (hasStarted && !isClawReturn && countsVideos()) {
        videos_.onVideoEnd();
    }
}

void ReviewGame::placeMarksOn(const Node& item) {
    check->node().setPosition(item.position());
}

// The effect is optional in the schema, so callers test it before they come here.
void ReviewGame::playEffectAt(Vec3 place) const {
    effect->setPosition(place);
    effect->get<Particles>()->play();
}

void ReviewGame::cheer() const {
    if (const auto moods = _spine->get<spine>()) {
        moods->smile();
    }
}

Routine ReviewGame::checkYes(Ref<Node> item) {
    co_await nextFrame();
    soundEffect("firework");
    if (!isChoin) {
        sendOff(item);
        hideSceneDecorations();
    }
    co_await nextFrame();
    cheer();
    // The score has to rise before YesCommon, which works out the bar from it. The word is said
    // even earlier than the bar moves, because sayAnswer runs while the arguments are prepared.
    ++_score;
    co_await YesCommon(sayAnswer(), item);
}

// Hides just the scene's children that have no click id; those with an id stay as they are.
void ReviewGame::hideSceneDecorations() const {
    if (data().scenes.empty()) {
        return;
    }
    for (const Ref<Node>& thing : data().scenes[question()]->children()) {
        if (review::clickId(*thing).empty()) {
            thing->hide();
        }
    }
}

Routine ReviewGame::YesCommon(Sound word, Ref<Node> item) {
    co_await nextFrame();
    check->Movecheck(true);
    // The casts keep the fraction, which whole-number division would drop: 3 right out of 4 gives
    // 0.75, and the bar receives 75.
    _percent = static_cast<float>(_score) / static_cast<float>(questionCount());
    _Bar->get<BarControl>()->getPercent(_percent * 100);
    celebrate(word, item);
}

bool ReviewGame::advance(int rounds) {
    if (hasEnded() || _count >= rounds) {
        return false;
    }
    // Answers are shut out before the index moves, so a late tap is not judged against the next
    // question.
    waitsForAnswer_ = false;
    ++_count;
    return true;
}

void ReviewGame::askOrFinish(int rounds) {
    if (!hasEnded()) {
        // The count has already been raised by advance. With 5 rounds, the fourth answer leaves 4
        // and asks again, while the fifth leaves 5 and ends in a win.
        run(_count < rounds ? PlayGame() : finishCommon(true));
    }
}

Routine ReviewGame::checkFail() {
    co_await nextFrame();
    check->Movecheck(false);
    if (const auto moods = _spine->get<spine>()) {
        moods->sad();
    }
    soundEffect("no");
    onMistake();

    after(config::MOVE, [this] {
        ZQKEvent::Gamelock = true;
        _isRead = true;
        onMistakeOver();
        claw_.lineTip();
        // With 5 hearts, the fourth mistake gives 4 < 5 and the question reopens; the fifth gives
        // 5 < 5, which is false, and the game is over. The score and the question index are not
        // touched.
        if (++_countFail < NumberHeart) {
            waitForAnswer();
            run(lostHeart());
        } else {
            run(finishCommon(false));
        }
    });
}

Routine ReviewGame::lostHeart() {
    co_await nextFrame();
    if (const auto drop = editor->Heart->get<HeartDrop>()) {
        drop->play();
    }
    if (isHeart) {
        // After 2 mistakes out of 5 hearts this writes 3. The last heart goes straight to
        // finishCommon, so 0 is not written here.
        editor->Heart->child(0).get<Label>()->setText(concat(NumberHeart - _countFail));
    }
    soundEffect("drop");
}

Routine ReviewGame::finishCommon(bool isFinish) {
    if (!claimEnding()) {
        co_return;
    }
    // Cleared before the frame's wait, so that a tap during that frame is not taken as an answer.
    waitsForAnswer_ = false;
    co_await nextFrame();
    _isRead = false;
    _Bar->hide();
    _soundLoop->hide();
    clearStage();
    soundEffect(isFinish ? "win" : "gameover");
    showEndBoard(isFinish);
    if (UsingSprite) {
        showEndPicture(isFinish);
    }
    playEndVideo(isFinish);
}

void ReviewGame::showEndBoard(bool isWin) {
    Node& page = *pages()[kEndPage];
    if (const auto board = page.get<VideoTV>(); board && isWin) {
        prepareWinBoard(*board);
    }
    if (const auto board = page.get<EndGame>()) {
        if (isWin) {
            // The board gets the fraction from 0 to 1, not the bar's 0 to 100, and gets it before
            // win is called.
            board->percent = _percent;
            board->win();
        } else {
            board->GameOver();
        }
    }
    page.bringToFront();
    page.show();
}

void ReviewGame::showEndPicture(bool isWin) {
    const Ref<Node> picture = Model::Editor::createPrefabSprite(isWin ? wingamePrefab : gameOverPrefab);
    // The picture takes the place of the step's first item before the step is started, so that the
    // step finds the new picture. The step must already have an item at index 0.
    data().nodeManage[kEndPictureStep].GameItems[0] = picture;
    editor->GameAction(kEndPictureStep);
    parkSoundControl();
    tween::move(picture, Pos[kEndPicturePlace], config::Delay).ease(style.arrival);
}

void ReviewGame::parkSoundControl() const {
    if (editor->soundControl) {
        review::park(*editor->soundControl);
    }
}

void ReviewGame::CheckOnEventGame(int code) {
    if (code == LearnEvent::HELP) {
        sounds()->playbegin(kPraiseChannel, editor->effectClip("help"));
    } else if (code == LearnEvent::LOOPSOUND) {
        // The loop stays silent until openQuestion or the end of a mistake's feedback sets _isRead
        // again.
        silenceLoop();
    } else {
        ItemEventLesson::CheckOnEventGame(code);
    }
}

void ReviewGame::OnEventEffect(const std::string& name) {
    if (name == "yes") {
        playAnyOf(_clipYes, kPraiseChannel);
    } else if (name == "no") {
        playAnyOf(_clipNo, kComfortChannel);
    } else {
        playNamedEffect(name);
    }
}

void ReviewGame::playOnAnyEffectChannel(Sound clip) {
    playOnAnyChannel(std::move(clip), 0, kLastEffectChannel);
}

} // namespace lessons
