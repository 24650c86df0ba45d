/*
 * Fills three boards in turn from the lesson's word lists. PlayEnd copies its input, since the
 * timers read it long after the call, and schedules the boards' growth. The end of each growth
 * calls gameStep, which says the title, places three hidden pictures and moves _countEnd to the
 * next board. Each picture then appears and is named on its own timer.
 */
#include "effects/boards/StandFinishStarters02.h"

namespace lessons {
namespace {
constexpr int kBoards = 3;
constexpr int kPicturesOnBoard = 3;
constexpr float kPictureScale = 0.7F;

constexpr float kBoardGrowSeconds = 1;
constexpr float kSecondsForEachBoard = 16;
constexpr float kFirstPictureSeconds = 3;
constexpr float kSecondsForEachPicture = 4;
constexpr float kRecapSeconds = 50;
} // namespace

ENGINE_COMPONENT(StandFinishStarters02, "StandFinishStarters02");

void StandFinishStarters02::describe(Schema& schema) {
    schema.required("btnReplay", &StandFinishStarters02::btnReplay);
    schema.required("game", &StandFinishStarters02::game);
}

void StandFinishStarters02::onStart() {
    btnReplay->hide();
    for (const Ref<Node>& board : game) {
        board->setLocalScale(0);
    }
}

void StandFinishStarters02::PlayEnd(const wordFinish& wordfinish, Ref<DataEditorMore> dataEditor,
                                    const List<std::string>& contentTwo) {
    _wordfinish = wordfinish;
    _dataEditor = dataEditor;
    _contentTwo = contentTwo;
    for (int board = 0; board < kBoards; ++board) {
        game[board]->child(0).get<Label>()->setText(_wordfinish.contentsOne[board]);
        game[board]->setLocalScale(0);
        const float turn = kSecondsForEachBoard * static_cast<float>(board);
        // Growth starts at 0, 16 and 32 seconds, so the steps run at 1, 17 and 33. The last
        // picture appears 11 seconds after its step, at 44, which is before the button at 50.
        tween::scale(game[board], 1, kBoardGrowSeconds).after(turn).then(this, [this] { gameStep(); });
    }
    after(kRecapSeconds, [this] { btnReplay->show(); });
}

void StandFinishStarters02::gameStep() {
    const int title = findSound(_wordfinish.contentsOne[_countEnd]);
    _dataEditor->_soundManager->playbegin(SoundSources::kEffects, _dataEditor->wordLists.clip[0].clipTwo[title]);
    for (int place = 0; place < kPicturesOnBoard; ++place) {
        // Board 1 takes names 3 to 5. The counter must move after this loop, because it picks both
        // the board and the names.
        addPicture(*game[_countEnd], place, _contentTwo[kPicturesOnBoard * _countEnd + place]);
    }
    ++_countEnd;
}

void StandFinishStarters02::addPicture(Node& board, int place, const std::string& name) {
    // The result is used unchecked, so every name in contentTwo must be that of a finish scene.
    // Cloning leaves the scene itself as it was.
    const Ref<Node> picture = findGame(name)->clone(board);
    picture->setLocalScale(kPictureScale);
    // Child 0 is the title, so place 0 sits at child 1.
    picture->setLocalPosition(board.child(place + 1).localPosition());
    picture->hide();
    after(kFirstPictureSeconds + kSecondsForEachPicture * static_cast<float>(place), [this, picture, name] {
        picture->show();
        const Sound clip = _dataEditor->wordLists.clip[0].clipOne[findSttSound(name)];
        _dataEditor->_soundManager->playbegin(SoundSources::kReading, clip);
    });
}

Ref<Node> StandFinishStarters02::findGame(std::string_view name) const {
    Ref<Node> found;
    for (const Ref<Node>& scene : _dataEditor->wordLists.sceneFinishs) {
        if (scene->name() == name) {
            // The search runs on after a match, which is why the last of several equal names wins.
            found = scene;
        }
    }
    return found;
}

int StandFinishStarters02::findSound(std::string_view name) const {
    List<std::string> titles = _dataEditor->wordLists.contentAnswer;
    // Limits the search to the first three entries, on a copy, so that the shared word list keeps
    // its length.
    titles.resize(kBoards);
    return ShuffleArray::findIdbyContent(name, titles);
}

int StandFinishStarters02::findSttSound(std::string_view name) const {
    return ShuffleArray::findIdbyContent(name, _dataEditor->wordLists.contents);
}

} // namespace lessons
