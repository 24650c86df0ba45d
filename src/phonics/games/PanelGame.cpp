/*
 * Provides the shared course of a panel game: setup, the wipe, giving up a round, and two endings.
 * Subclasses record the places first, then call drawRounds, which sets the word order and clears
 * the results. Their answer handlers mark each round in _isCheckDones and end in stepOrFinish,
 * which continues or picks an ending. _randomAlls turns a round's number into its word's index,
 * and both endings rely on it to match pictures with spoken words.
 */
#include "phonics/games/PanelGame.h"

#include "core/Brige.h"
#include "core/BrigeTween.h"
#include "core/ShuffleArray.h"
#include "core/data/Placement.h"
#include "core/nodeLists.h"
#include "core/sound/SoundMain.h"

namespace lessons {
namespace {
constexpr const char* kFinishWord = "readSoundFinish";
constexpr const char* kFinishWordAgain = "readSoundFinishAgain";
constexpr const char* kFireworksStep = "beginFirework";
constexpr float kWipeEndX = 100; ///< In the world: far to the right of a camera's view.
constexpr float kFirstReturn = 2;
constexpr float kReturnInterval = 2;
constexpr float kButtonAfterWords = 5;

List<Vec3> worldPositionsOf(const List<Ref<Node>>& nodes, int count) {
    List<Vec3> places;
    for (int i = 0; i < count; ++i) {
        places.push_back(nodes[i]->position());
    }
    return places;
}
} // namespace

void PanelGame::describe(Schema& schema) {
    schema.rank(Rank::Controller);
    schema.optional("txtcontents", &PanelGame::txtcontents);
    schema.required("mainGame", &PanelGame::mainGame);
    schema.required("startGame", &PanelGame::startGame);
    schema.required("endGame", &PanelGame::endGame);
    schema.required("btnReplay", &PanelGame::btnReplay);
    schema.required("aminals", &PanelGame::aminals);
    schema.required("aminalEndGames", &PanelGame::aminalEndGames);
    schema.required("soundGame", &PanelGame::soundGame);
    schema.required("fireWorks", &PanelGame::fireWorks);
    schema.required("effectMask", &PanelGame::effectMask);
    // performAfter reaches these methods by name, so each delayed step has to be registered here.
    schema.operation(kFinishWord, &PanelGame::readSoundFinish);
    schema.operation(kFinishWordAgain, &PanelGame::readSoundFinishAgain);
    schema.operation(kFireworksStep, &PanelGame::beginFirework);
}

void PanelGame::describeClouds(Schema& schema) {
    // Inside this class the name means PanelGame::describe, so a subclass's describe can call
    // describeClouds without calling itself.
    describe(schema);
    schema.optional("txtResults", &PanelGame::txtResults);
    schema.optional("txtEndGames", &PanelGame::txtEndGames);
    schema.required("clouds", &PanelGame::clouds);
    schema.required("txtFinish", &PanelGame::txtFinish);
    schema.required("contentNews", &PanelGame::contentNews);
    schema.required("contentsYes", &PanelGame::contentsYes);
    schema.required("soundBroad", &PanelGame::soundBroad);
    schema.optional("isLight", &PanelGame::isLight);
}

void PanelGame::findParts() {
    _soundManagerPhonic = soundGame->get<SoundManagerPhonic>();
    _animSoundBroad = soundBroad->get<Animator>();
}

void PanelGame::getPosAminal(int slots) {
    // A negative count means all pictures. With 8 pictures, 3 gives 3 places and 20 gives 8.
    _PosAminals = worldPositionsOf(aminals, slots < 0 ? aminals.count() : std::min(slots, aminals.count()));
}

void PanelGame::getPosEnd() {
    _PosEnds = worldPositionsOf(aminalEndGames, aminalEndGames.count());
}

void PanelGame::setCloudFly() {
    _PosClouds = worldPositionsOf(clouds, clouds.count());
}

void PanelGame::setContent() {
    for (int x = 0; x < std::min(txtcontents.count(), contentNews.count()); ++x) {
        txtcontents[x]->setText(contentText(contentNews[x]));
    }
}

std::string PanelGame::contentText(const std::string& word) const {
    return colours(word, randomInt(0, _colorHeads.count()), randomInt(0, _colorBodys.count()));
}

void PanelGame::setResultContent() {
    // The braces copy both lists, but the copies refer to the same labels, so the text still
    // reaches the scene.
    for (const List<Ref<Label>>& labels : {txtResults, txtEndGames}) {
        for (int x = 0; x < std::min(labels.count(), wordCount()); ++x) {
            labels[x]->setText(resultText(contentsYes[x]));
        }
    }
}

std::string PanelGame::colours(const std::string& word, int head, int body) const {
    // The word must not be empty, since its first character is taken unchecked. "cat" splits into
    // "c" and "at"; size counts bytes, so a first letter of two bytes, such as é in UTF-8, is cut
    // off whole.
    const std::string first = characters(word)[0];
    return concat("<color=", _colorHeads[head], ">", first, "</color><color=", _colorBodys[body], ">",
                  word.substr(first.size()), "</color>");
}

void PanelGame::recordEffect() {
    _PosEffect = effectMask->position();
}

void PanelGame::drawRounds() {
    _randomAlls = ShuffleArray::createList(wordCount());
    _isCheckDones.assign(wordCount(), false);
    // This stays true until a round is given up, and stepOrFinish chooses the ending by it.
    isReplay = true;
}

void PanelGame::hideAllAminals() {
    for (const Ref<Node>& picture : aminals) {
        picture->setLocalScale(0);
    }
}

void PanelGame::openPlayPanel() {
    startGame->hide();
    endGame->hide();
    mainGame->show();
}

void PanelGame::findCloudTrue(const std::string& nameCloud) {
    // A word that is not found gives a negative index, and _icloud then keeps its earlier value.
    if (const int found = SoundMain::readSound(nameCloud, contentsYes); found >= 0) {
        _icloud = found;
    }
}

void PanelGame::clickFailOver() {
    findCloudTrue(contentsYes[word()]);
    // The index was found in contentsYes, so clouds must be in the same order as those words.
    _clickGame = clouds[_icloud];
    _isCheckDones[_count] = false;
    isReplay = false;
    after(config::CHANGE, [this] { changeScene(); });
}

void PanelGame::dropCloud(std::function<void()> landed) {
    cue(kRight);
    // The copy keeps the move and the shrinking on one cloud, even if _clickGame is set anew in
    // between.
    const Ref<Node> cloud = _clickGame;
    BrigeTween::move(cloud, _PosAminals[_countYes], config::Delay).then(this, [this, cloud, landed] {
        BrigeTween::scale(cloud, 0, config::Delay).then(this, landed);
    });
}

void PanelGame::cue(Cue cue) {
    switch (cue) {
    case kRight:
    case kWrong:
    case kIntroduction:
    case kFireworks:
        // The cue's own value is passed on, so the order of Cue must agree with the numbers
        // SoundCheck expects.
        _soundManagerPhonic->SoundCheck(cue);
        break;
    case kHover:
    case kWipe:
        break;
    }
}

void PanelGame::stepOrFinish() {
    if (_count < aminals.count()) {
        stepgame();
        return;
    }
    // The last round is over once _count equals the number of pictures; below that it is the index
    // of the next round.
    _countYes = 0;
    if (isReplay) {
        finishGame();
    } else {
        finishEndPlayAgain();
    }
}

void PanelGame::effectScene() {
    // The last wipe left the mask at its far end, so each one starts again from the place
    // recordEffect stored.
    effectMask->setPosition(_PosEffect);
    effectMask->show();
    BrigeTween::move(effectMask, {kWipeEndX, effectMask->position().y, 0}, config::EFFECT);
    cue(kWipe);
}

void PanelGame::beforeFinishOrPlayagain() {
    effectScene();
    startGame->hide();
    mainGame->hide();
    endGame->show();
    btnReplay->setLocalScale(0);
    clearScale();
    _countReadSound = 0;
}

void PanelGame::clearScale() {
    for (const Ref<Node>& item : aminalEndGames) {
        item->setLocalScale(0);
    }
}

void PanelGame::finishGame() {
    beforeFinishOrPlayagain();
    txtFinish->setText(config::REPlAY);
    const int n = aminalEndGames.count();
    for (int k = 0; k < n; ++k) {
        // With _randomAlls {2, 0, 1}, picture 2 takes place 0 after 2 s, picture 0 takes place 1
        // after 4 s, and picture 1 takes place 2 after 6 s.
        const Ref<Node> item = aminalEndGames[_randomAlls[k]];
        const float wait = kFirstReturn + kReturnInterval * static_cast<float>(k);
        item->setPosition(_PosEnds[k]);
        BrigeTween::scale(item, 1, config::MOVE).after(wait);
        performAfter(kFinishWord, wait);
    }
    // For 8 pictures the last word starts at 2 + 2 * 7 = 16 s and the button at 5 + 2 * 8 = 21 s,
    // so the gap is 5 s for any number of pictures.
    const float button = kButtonAfterWords + kReturnInterval * static_cast<float>(n);
    BrigeTween::scale(btnReplay, 1, config::MOVE).after(button);
    performAfter(kFireworksStep, button + cheer_.fireworksAfterButton);
}

void PanelGame::readSoundFinish() {
    // The delayed calls carry no argument. They fire in the order of the pictures, so a counter
    // that starts at 0 keeps word and picture together.
    say(_randomAlls[_countReadSound++]);
}

void PanelGame::beginFirework() {
    fireWorks->show();
    cue(kFireworks);
    // finishEndPlayAgain schedules no fireworks, so it does not lead to this report.
    tellHost(*this, cheer_.reportAfterFireworks.secondsFor(aminalEndGames.count()));
}

void PanelGame::finishEndPlayAgain() {
    beforeFinishOrPlayagain();
    txtFinish->setText("Play again");
    for (const int r : playAgainOrder()) {
        // r is a round, not a word, so _randomAlls translates it. Both lists grow together, which
        // lets readSoundFinishAgain name the pictures in the order they appear.
        if (_isCheckDones[r]) {
            _rePlayGames.push_back(aminalEndGames[_randomAlls[r]]);
            _ifinishs.push_back(_randomAlls[r]);
        }
    }
    const int m = _rePlayGames.count();
    for (int k = 0; k < m; ++k) {
        const float wait = kFirstReturn + kReturnInterval * static_cast<float>(k);
        placeAgain(_rePlayGames[k], k, m);
        BrigeTween::scale(_rePlayGames[k], 1, config::MOVE).after(wait);
        performAfter(kFinishWordAgain, wait);
    }
    // If no word was found, m is 0 and the button comes after 5 s with no pictures before it.
    BrigeTween::scale(btnReplay, 1, config::MOVE).after(kButtonAfterWords + kReturnInterval * static_cast<float>(m));
}

List<int> PanelGame::playAgainOrder() const {
    return ShuffleArray::createList(aminalEndGames.count());
}

void PanelGame::placeAgain(const Ref<Node>& item, int k, int m) const {
    if (const Ref<BuildPos> grid = get<BuildPos>()) {
        // The grid holds one layout for each number of pictures: 3 of them use entry 2, places 0
        // to 2. m is at least 1 here, because the caller's loop does not run for 0.
        item->setLocalPosition(grid->headPos.Pos[m - 1].girdPos[k]);
    } else {
        item->setPosition(_PosEnds[k]);
    }
}

void PanelGame::readSoundFinishAgain() {
    say(_ifinishs[_countReadSound++]);
}

} // namespace lessons
