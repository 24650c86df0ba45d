/*
 * Runs a lesson where the child completes a sentence by tapping one of three dealt pictures or an
 * item in the scene. `PlayGame` sets up a question and opens input after a wait; `CheckOnItemGame`
 * closes it again and sends the tap to `checkFail` or to one of the two accepting methods. Both of
 * those go through `collect` and `YesCommon`, which fills `endData` and leads by way of
 * `changeScene` to the next question or to `finishGame`. `isRead` tells the repeating `loopSound`
 * when a question is waiting for its answer.
 */
#include "lessons/starters2/Starters02_20_video.h"

#include "core/nodeLists.h"
#include "core/relays/ItemClick.h"
#include "core/widgets/sweeps.h"
#include "effects/boards/EndGame.h"
#include "effects/boards/VideoTV.h"
#include "effects/cues/flashes.h"
#include "engine/animation/Particles.h"
#include "engine/animation/TextEffect.h"

namespace lessons {
namespace {

// The scene's `ItemGame` entries.
constexpr int kPrompt = 0;
constexpr int kCollector = 1;
// Only the presence of this entry counts: with it `YesCommon` works out `percent`. `kEnablesMoods`
// likewise lets `mascot()` find the mascot.
constexpr int kEnablesPercent = 2;
constexpr int kLivesCounter = 3;
constexpr int kEnablesMoods = 4;
constexpr int kHint = 5;
constexpr int kReadingCue = 6;

// The entries of `Pos` after those of the bonus row and the hearts.
constexpr int kBarPlace = 2;
constexpr int kMascotPlace = 3;

constexpr int kPlaces = 3;
// The local x from which dealt pictures slide in.
constexpr float kRightEdge = 637;
constexpr int kLoopChannel = 4;
constexpr float kLoopSeconds = 5;
constexpr float kCollectSeconds = config::Delay / 3;
constexpr float kHeartSeconds = 0.1F;
constexpr float kSwollen = 1.3F;
constexpr float kHopSeconds = 0.1F;

struct EffectChannels {
    const char* name;
    int first;
    int last;
};
// Effects by name, with the first and last channel they may use. A range such as 4 to 9 lets
// several bursts or jumps sound at once, while a single channel gives no choice.
constexpr EffectChannels kEffects[] = {{"effect", 1, 1}, {"click", 1, 1}, {"drop", 1, 1},     {"gameover", 1, 1},
                                       {"star", 2, 2},   {"win", 3, 3},   {"firework", 4, 9}, {"jump", 4, 9}};

// One leg of the jump in `MoveAction`: where it goes, the scale taken on arrival, and whether it
// ends with the jump sound.
struct Hop {
    Vec3 to;
    Vec3 scale;
    bool lands;
};

} // namespace

ENGINE_COMPONENT(Starters02_20_video, "Starters02_20_video");

void Starters02_20_video::describe(Schema& schema) {
    using Self = Starters02_20_video;
    HeartsLesson::describe(schema);
    schema.optional("TIMEDELAY", &Self::TIMEDELAY);
    schema.optional("IsLoopSound", &Self::IsLoopSound);
    schema.optional("TIMEPPLAY", &Self::TIMEPPLAY);
    schema.optional("Numbers", &Self::Numbers);
    schema.optional("rd", &Self::rd);
    schema.optional("isVideo", &Self::isVideo);
    schema.optional("isShowYes", &Self::isShowYes);
    schema.optional("typeMove", &Self::typeMove);
    schema.optional("ProTween", &Self::ProTween);
    schema.optional("isbonus", &Self::isbonus);
    schema.optional("isRead", &Self::isRead);
    schema.optional("isPimzo", &Self::isPimzo);
    schema.optional("isBeginSound", &Self::isBeginSound);
}

void Starters02_20_video::setZQKEvent() {
    HeartsLesson::setZQKEvent();
    Node& page = *pages()[kPlayPage];
    check = createGame(page.child(1), "Prefabs/check");
    labelPictures();
    // Bar and mascot come only when `Pos` has exactly four entries, the last two being their
    // places. Otherwise `Pimzo` is not made here, which is why `mascot()` tests for it.
    if (Pos.count() == kMascotPlace + 1) {
        bar = createGame(page.child(1), isPimzo ? "Prefabs/Bar/pimzo/bar" : "Prefabs/Bar/lulo/bar");
        bar->setAnchoredPosition(Pos[kBarPlace]);
        Pimzo = createGame(page, "Prefabs/Animation/pimzo");
        Pimzo->setAnchoredPosition(Pos[kMascotPlace]);
    }
    // Taken before the first deal moves the pictures. Only the first three places are kept, and
    // every deal slides its pictures back to them.
    _oldPos = localPositionsOf(nodesOf(content().image));
    _oldPos.resize(kPlaces);
}

void Starters02_20_video::CheckOnEventGame(int code) {
    // The intro event is dropped here and does not reach the base.
    if (code != LearnEvent::INTRO) {
        HeartsLesson::CheckOnEventGame(code);
    }
}

void Starters02_20_video::startBegin() {
    drawOrder();
    if (const auto sweep = get<EffectChange>()) {
        sweep->activeEffect();
    }
    openPlayPage();
    after(TIMEDELAY / 2, [this] { PlayGame(); });
    startMusic();
    loopSound();
}

void Starters02_20_video::loopSound() {
    // The next round is booked before the test, so the loop goes on through silent rounds and
    // picks up the word again once `isRead` is set.
    after(kLoopSeconds, [this] { loopSound(); });
    if (!IsLoopSound || !isRead) {
        return;
    }
    sounds()->playbegin(kLoopChannel, word());
    if (const auto cue =
            dataEditor->ItemGame.hasIndex(kReadingCue) ? itemGame(kReadingCue).get<SoundRead>() : nullptr) {
        cue->play();
    }
}

void Starters02_20_video::PlayGame() {
    if (const auto sweep = get<EffectChange>()) {
        sweep->effectScene();
    }
    dealPictures();
    const wordManagers& sentence = content().Words[question()];
    // The placeholder at the end stands for the gap, which `acceptPicture` later fills with the
    // answer.
    prompt().setText(sentence.word + ZQKEvent::STRSPACE);
    if (isVideo) {
        videoPanel().subvideo = sentence.wordBetween;
        run(videoPanel().callAgain());
    } else {
        showOnly(content().scenes, question());
    }
    // Outside a checkpoint each question starts with the bonus and `checkFail` takes it away, so
    // `scoreOneYes` counts answers that were right at the first try. In a checkpoint the flag
    // keeps its value.
    isbonus = isbonus || !isCheckPoint;
    showHint(true);
    // Taps and the repeated reading both wait for `TIMEPPLAY`, which leaves the pictures time to
    // slide in.
    after(TIMEPPLAY, [this] {
        openInput();
        isRead = true;
        if (isBeginSound) {
            narrate(word());
        }
    });
}

void Starters02_20_video::dealPictures() {
    const List<Ref<Node>> pictures = nodesOf(content().image);
    List<Ref<Node>> right;
    List<Ref<Node>> others;
    for (const Ref<Node>& picture : pictures) {
        (picture->get<ItemClick>()->id == answer() ? right : others).push_back(picture);
    }
    others = ShuffleArray::shuffleRect(others);
    // Needs one picture with the answer's id and two others. Further pictures with that id are
    // left out, so there is just one right choice.
    allChoins = ShuffleArray::shuffleRect({right[0], others[0], others[1]});
    // The last right answer may have hidden pictures, so all are shown again and then parked,
    // before the three chosen ones are placed.
    showAll(pictures);
    parkAll(pictures);
    for (int place = 0; place < kPlaces; ++place) {
        allChoins[place]->setLocalPosition({kRightEdge, _oldPos[place].y, 0});
        // The slide's length grows with the place: 0, one and two times `Delay`. The pictures
        // start together and arrive one after another.
        tween::moveRect(allChoins[place], _oldPos[place], config::Delay * static_cast<float>(place)).ease(Ease::InSine);
        soundEffect("drop");
    }
}

void Starters02_20_video::showHint(bool isShown) {
    // The hint is optional, and an entry with fewer than two children is left as it is.
    if (dataEditor->ItemGame.hasIndex(kHint) && itemGame(kHint).childCount() > 1) {
        itemGame(kHint).child(0).child(0).setShown(isShown);
    }
}

void Starters02_20_video::CheckOnItemGame(Node& item) {
    isRead = false;
    const bool isPicture = item.name() == "Touch";
    if (!isPicture && item.name() != "Choin") {
        return;
    }
    // Keeps out a second tap while this one plays out. `checkFail` opens input again after a miss,
    // and `PlayGame` does so for the next question.
    closeInput();
    soundEffect("click");
    check->setLocalPosition(item.localPosition());
    if (item.get<ItemClick>()->id != answer()) {
        checkFail();
    } else if (isPicture) {
        acceptPicture(item);
    } else {
        acceptSceneItem(item);
    }
}

void Starters02_20_video::acceptPicture(Node& picture) {
    showHint(false);
    prompt().setText(concat(replaceAll(prompt().text(), ZQKEvent::STRSPACE, " "), answer(), "."));
    for (const Ref<Node>& choice : allChoins) {
        choice->setShown(choice.get() == &picture);
    }
    // An empty `burst` means that no particles play on arrival.
    collect(picture, {});
    soundEffect("yes");
    after(config::MOVE, [this] {
        if (isVideo) {
            endData.links.push_back(videoPanel().subvideo);
        }
        YesCommon(word());
    });
}

void Starters02_20_video::acceptSceneItem(Node& item) {
    // Items in the scene that carry another id vanish, and only those with the answer's id stay.
    for (const Ref<ItemClick>& choice : content().scenes[question()]->findAllBelow<ItemClick>()) {
        choice->node().setShown(choice->id == answer());
    }
    soundEffect("firework");
    collect(item, effect);
    YesCommon(word());
}

void Starters02_20_video::collect(Ref<Node> item, Ref<Node> burst) {
    showMark("yes");
    if (mascot()) {
        mascot()->smile();
    }
    prompt().get<TextEffect>()->play();
    // The star is lit before `score` goes up, so the first right answer lights child 0. `Bonus`
    // needs a child for each right answer.
    Bonus->child(score).get<Animator>()->play("starWin");
    ++score;
    scoreOneYes += isbonus ? 1 : 0;

    const auto arrive = [this, item, burst] {
        // Runs as the item reaches the collector, after an equal wait and flight of a third of a
        // `Delay` each. Without `isShowYes` the item vanishes there.
        item->setShown(isShowYes);
        if (isShowYes) {
            MoveAction(item);
        }
        if (burst) {
            burst->setLocalPosition({});
            burst->get<Particles>()->play();
        }
    };
    tween::moveRect(item, itemGame(kCollector).localPosition(), kCollectSeconds)
        .after(kCollectSeconds)
        .ease(Ease::InSine)
        .then(this, arrive);
}

void Starters02_20_video::MoveAction(Ref<Node> rect) {
    // A number past the last known ease falls back to linear.
    const Ease ease = ProTween > static_cast<int>(Ease::InOutBounce) ? Ease::Linear : static_cast<Ease>(ProTween);
    // Type 0 swells the item and sets it back to scale 1, type 1 makes it hop, and any other type
    // leaves it still.
    if (typeMove == 0) {
        tween::scale(rect, Vec3::all(kSwollen), config::Delay).ease(ease).then(this, [rect] {
            rect->setLocalScale(1);
        });
    } else if (typeMove == 1) {
        rect->setLocalScale(1);
        // The last hop leads back to where the item stands now, since its position is read here,
        // before any hop has moved it.
        const Hop hops[] = {{{-265, -50, 0}, {1, 0.8F, 1}, true},
                            {{-200, 100, 0}, {0.7F, 1, 1}, false},
                            {{-143, -50, 0}, {1, 1, 1}, true},
                            {rect->anchoredPosition(), {1, 1, 1}, true}};
        for (float delay = 0; const Hop& hop : hops) {
            // Hops start at 0.1, 0.2, 0.3 and 0.4 s and last 0.1 s each, so one begins as the one
            // before ends.
            delay += kHopSeconds;
            tween::moveRect(rect, hop.to, kHopSeconds).after(delay).ease(ease).then(this, [rect, hop] {
                rect->setLocalScale(hop.scale);
                if (hop.lands) {
                    soundEffect("jump");
                }
            });
        }
    }
}

void Starters02_20_video::YesCommon(Sound clip) {
    narrate(clip);
    // `contents`, `clips` and `stt` grow together, one entry for each right answer, so the same
    // index in them belongs to the same question. `games` is filled only if there is a finish
    // scene for every question.
    endData.contents.push_back(prompt().text());
    endData.clips.push_back(clip);
    endData.stt.push_back(_count);
    if (content().sceneFinishs.count() == questionCount()) {
        endData.games.push_back(content().sceneFinishs[question()]);
    }
    if (dataEditor->ItemGame.hasIndex(kEnablesPercent)) {
        // The casts keep the fraction: 3 of 4 gives 0.75. A checkpoint counts every right answer,
        // other lessons only those with the bonus.
        percent = static_cast<float>(isCheckPoint ? score : scoreOneYes) / static_cast<float>(questionCount());
    }
    const auto clearAway = [this] {
        showMark("none");
        if (!isShowYes) {
            parkAll(nodesOf(content().image));
        }
        soundEffect("drop");
    };
    steps().wait(config::MOVE).then(clearAway).wait(config::MOVE).then([this] { changeScene(); });
}

void Starters02_20_video::changeScene() {
    // Counted up only now, after `YesCommon` has stored the old number in `stt`, and before
    // `hasQuestionLeft` is asked.
    ++_count;
    after(config::CHANGE, [this] {
        prompt().setText("");
        if (hasQuestionLeft()) {
            PlayGame();
        } else {
            finishGame();
        }
    });
}

void Starters02_20_video::checkFail() {
    isbonus = isbonus && isCheckPoint;
    showMark("no");
    soundEffect("no");
    if (mascot()) {
        mascot()->sad();
    }
    after(config::MOVE, [this] {
        showMark("none");
        openInput();
        isRead = true;
        // Comes last, so that if the payment ends the game, `leavePlay` can clear `isRead` without
        // its being set again here.
        payForMistake();
    });
}

void Starters02_20_video::lostHeart() {
    after(kHeartSeconds, [this] {
        // `_countFail` already includes this miss. With 3 hearts, the first miss hides child 0 and
        // the counter shows 3 - 1 = 2.
        Heart->child(_countFail - 1).hide();
        if (isHeart && dataEditor->ItemGame.hasIndex(kLivesCounter)) {
            itemGame(kLivesCounter).child(0).get<Label>()->setText(concat(NumberHeart - _countFail));
        }
        soundEffect("drop");
    });
}

Node& Starters02_20_video::leavePlay() {
    claimEnding();
    // Silences `loopSound`, which keeps booking its rounds after the play is over.
    isRead = false;
    openEndPage();
    return *pages()[kEndPage];
}

void Starters02_20_video::finishGame() {
    const Node& page = leavePlay();
    // The end page may carry a `VideoTV`, an `EndGame`, both or neither. Each gets its values
    // before it is started.
    if (const auto tv = page.get<VideoTV>()) {
        tv->isVideo = isVideo;
        tv->Play(endData, dataEditor);
    }
    if (const auto eggs = page.get<EndGame>()) {
        eggs->percent = percent;
        eggs->win();
        soundEffect("win");
    }
}

void Starters02_20_video::gameOver() {
    const Node& page = leavePlay();
    if (const auto tv = page.get<VideoTV>()) {
        // The score and the full score are handed over before `gameOver` is called on the screen.
        tv->score = score;
        tv->Fullscore = questionCount();
        tv->gameOver();
    }
    if (const auto eggs = page.get<EndGame>()) {
        eggs->GameOver();
    }
    soundEffect("gameover");
}

void Starters02_20_video::OnEventEffect(const std::string& name) {
    if (name == "yes" || name == "no") {
        // These two names draw a clip from a list and have no row in `kEffects`, so the loop below
        // adds nothing for them. A name found in neither place makes no sound here.
        playAnyOf(name == "yes" ? clipYes : clipNo, kPraiseChannel);
    }
    for (const EffectChannels& known : kEffects) {
        if (name == known.name) {
            playOnAnyChannel(dataEditor->effectClip(name), known.first, known.last);
        }
    }
}

Label& Starters02_20_video::prompt() const {
    // The entry must exist and carry a `Label`, as there is no test here.
    return *itemGame(kPrompt).get<Label>();
}

Ref<pimzo> Starters02_20_video::mascot() const {
    // Gives null without a mascot or without the moods entry, so callers test the result before
    // changing its face.
    return Pimzo && dataEditor->ItemGame.hasIndex(kEnablesMoods) ? Pimzo->get<pimzo>() : nullptr;
}

} // namespace lessons
