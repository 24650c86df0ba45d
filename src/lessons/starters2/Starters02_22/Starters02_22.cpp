/*
 * Each of the three turns runs in two steps that share `current`: it holds the balloon word first
 * and then the name of the thing asked. `PlayGame` opens the turn, a balloon tap goes through
 * `CheckOnItemGame` to `GameYes` or `GameNo`, and both ways out meet in `endBalloonStep`. From
 * there `changeScene` shows the row, and `playGameNext`, `ItemGameStep` and `nextThing` go round
 * once for each thing before the next turn starts. `_checkResult` and `_contentTwo` gather entries
 * on the way, and `showResults` hands them to the board.
 */
#include "lessons/starters2/Starters02_22/Starters02_22.h"

#include "core/text/texts.h"
#include "effects/balls/Ball.h"
#include "effects/balls/BalloonFly.h"
#include "effects/boards/StandFinishStarters02.h"
#include "effects/views/itemShows.h"
#include "engine/ui/Canvas.h"

namespace lessons::starters0222 {

namespace {
// With the `config::CHANGE` of 2.5 that the sums in `nextThing` use, the popup reacts 1.5 seconds
// after the tap.
constexpr float kVerdictSeconds = config::CHANGE - 1;
constexpr float kSentenceAfterPraise = 2;
constexpr float kSentenceAfterFailure = 3.5F;
constexpr float kRetrySeconds = 3;
constexpr float kSlotAfterFind = 1.5F;
constexpr float kNextAfterFind = 5;
constexpr float kTurnAfterLastThing = 1.5F;
constexpr float kBoardAfterEnd = 3;
} // namespace

ENGINE_COMPONENT(Starters02_22, "Starters02_22");

Starters02_22::Starters02_22()
    : BoardLesson({.effects = effectsWithout({"drop"}),
                   .logsUnknownNames = true,
                   .startCalmsPopup = false,
                   .playsFinishSound = false,
                   .boardOnLastPage = false}) {}

void Starters02_22::describe(Schema& schema) {
    BoardLesson::describe(schema);
    schema.optional("current", &Starters02_22::current);
    schema.optional("camera", &Starters02_22::camera);
    needPopupAndView(schema);
}

// Balloon taps arrive through the base as `CheckOnItemGame`, while the things in the row send
// their own event, so a tap is judged by the step it belongs to.
void Starters02_22::setZQKEvent() {
    BoardLesson::setZQKEvent();
    listen(LearnEvent::EVENTITEMSSTEP, &Starters02_22::hearItemStep);
}

// The captions are the first three texts of `contentAnswer`. `PlayGame` takes `current` from the
// same entries, which is why comparing the caption with `current` finds the right balloon.
void Starters02_22::prepare() {
    for (int balloon = 0; balloon < kTurns; ++balloon) {
        captionOf(content().image[balloon]->node()).setText(content().contentAnswer[balloon]);
    }
}

void Starters02_22::showProps(float scale) const {
    itemGame(kFirstItemProp).setLocalScale(scale);
    itemGame(kSecondItemProp).setLocalScale(scale);
}

void Starters02_22::PlayGame() {
    const int asked = question();
    sweep();
    // The two props stay at scale 0 through the balloon step; `playGameNext` brings them back.
    showProps(0);
    openInputAfter(TIMEPPLAY);
    popup()->playReadByPopupAndAnim({content().contentAnswer[kBalloonPrompt], "", "......."}, 0);
    narrate(clips().clipTwo[asked]);
    current = content().contentAnswer[asked];
    itemGame(kWordPictures).get<Animator>()->play(current);
    _failCount = 0;
    drawThings();
    _checkResult.contentsOne.push_back(current);
    if (const auto row = get<showItemStarters02>()) {
        row->clear();
    }
    if (const auto balloons = get<BalloonFly>()) {
        balloons->flyAll();
        balloons->clear(true);
    }
}

// Two things come from the names before the last three, and the third from the group that starts
// at `kFirstOddThing`. With 11 names the first draw covers 0 to 7 and the second 8 to 10, so the
// three differ if the names do. The thing from the second group is asked last.
void Starters02_22::drawThings() {
    const List<std::string>& names = content().contents;
    const List<int> common = ShuffleArray::createList(names.count() - 3);
    const List<int> odd = ShuffleArray::createList(3);
    choinEat = {names[common[0]], names[common[1]], names[kFirstOddThing + odd[0]]};
    for (const std::string& name : choinEat) {
        // The list grows by three a turn, so the things of the second turn are entries 3 to 5.
        _contentTwo.push_back(name);
    }
    _countNext = 0;
}

void Starters02_22::CheckOnItemGame(Node& item) {
    if (!claimAnswer()) {
        return;
    }
    closeInput();
    item.get<Ball>()->Boom();
    soundEffect("gun");
    // The turn is noted at the tap and passed along, so the delayed steps don't depend on what
    // `question()` returns when they run.
    const int asked = question();
    if (captionOf(item).text() == current) {
        after(TIMEDELAY / 3, [this, asked, balloon = Ref<Node>(item)] {
            GameYes(asked);
            flyIntoSentence(balloon);
        });
        after(kVerdictSeconds, [this] {
            popup()->YesPlayEvent();
            soundEffect("yes");
        });
    } else {
        after(kVerdictSeconds, [this] { popup()->NoPlayEvent(); });
        // With a `TIMEDELAY` of 3 the "no" sound comes at 0.75 seconds, before the popup's
        // reaction at 1.5.
        after(TIMEDELAY / 4, [this, asked] { GameNo(asked); });
    }
}

void Starters02_22::GameYes(int asked) {
    after(kSentenceAfterPraise, [this, asked] {
        decideTurn(true);
        endBalloonStep(asked);
    });
}

// A miss below `FAILMAX` only opens the input again. The one that reaches it decides the turn as
// failed, yet the child still goes on to the item step.
void Starters02_22::GameNo(int asked) {
    soundEffect("no");
    if (++_failCount < FAILMAX) {
        openInputAfter(kRetrySeconds);
        return;
    }
    after(TIMEDELAY, [this, asked] {
        decideTurn(false);
        after(kSentenceAfterFailure, [this, asked] { endBalloonStep(asked); });
    });
}

// This runs once a turn, whether the balloon was found or not, so the three result lists filled
// here stay in step with each other. The sentences follow the three captions in `contentAnswer`:
// turn 1, counted from 0, reads entry 4.
void Starters02_22::endBalloonStep(int asked) {
    popup()->playReadByPopupAndAnim({content().contentAnswer[kSentences + asked], "", "......."}, 0);
    narrate(clips().clipTwo[asked]);
    _checkResult.contentsThree.push_back(content().contents[asked]);
    _checkResult.sttSoundOne.push_back(asked);
    _checkResult.clips.push_back(clips().clipOne[asked]);
    if (const auto balloons = get<BalloonFly>()) {
        balloons->clear(false);
    }
    after(config::CHANGE, [this] { changeScene(); });
}

void Starters02_22::changeScene() {
    if (const auto row = get<showItemStarters02>()) {
        row->Show();
    }
    after(TIMEDELAY, [this] { playGameNext(); });
}

// Asks the thing at `_countNext`, for the first thing as well as the later ones. The misses are
// counted afresh for each thing.
void Starters02_22::playGameNext() {
    if (const auto balloons = get<BalloonFly>()) {
        balloons->clear(false);
    }
    showProps(1);
    current = choinEat[_countNext];
    const auto row = get<showItemStarters02>();
    // The row turns the name into the clip's number; without a row, clip 0 is read.
    narrate(clips().clipOne[row ? row->findInt(current) : 0]);
    openInputAfter(TIMEPPLAY * 0.5F);
    _failCountNext = 0;
    popup()->playReadByPopupAndAnim({"", concat(content().contentAnswer[kItemPrompt], " ", current, "."), ""}, 1);
}

void Starters02_22::hearItemStep(const Payload& item) {
    if (item.node() && !hasEnded()) {
        ItemGameStep(*item.node());
    }
}

// A thing is judged by its node's name, not by a caption as the balloons are.
void Starters02_22::ItemGameStep(Node& item) {
    if (!claimAnswer()) {
        return;
    }
    closeInput();
    const auto row = get<showItemStarters02>();
    if (item.name() == current) {
        popup()->YesPlayEvent();
        soundEffect("yes");
        // The slot is copied at the tap. The move starts at 1.5 seconds, well before `nextThing`
        // raises `_countNext` at 5.
        after(kSlotAfterFind, [row, thing = Ref<Node>(item), slot = _countNext] {
            if (row) {
                row->MoveTo(thing, slot);
            }
        });
        after(kNextAfterFind, [this] { nextThing(true); });
        return;
    }
    popup()->NoPlayEvent();
    soundEffect("no");
    if (++_failCountNext < FAILMAX) {
        openInputAfter(kRetrySeconds);
        return;
    }
    // The thing asked is moved into its slot for the child, so the slots fill in order even after
    // a failure.
    if (row) {
        row->MoveTo(row->findIt(current), _countNext);
    }
    // Only things that were given up are listed here; a found one leaves no entry.
    _checkResult.contentsTwo.push_back(choinEat[_countNext]);
    after(config::CHANGE, [this] { nextThing(false); });
}

void Starters02_22::nextThing(bool found) {
    // After the first thing the count becomes 1 and the next is asked; after the third it becomes
    // 3 and the turn ends. `drawThings` sets it back to 0.
    if (++_countNext < kThings) {
        playGameNext();
        return;
    }
    // From the deciding tap to the next turn: 1.5 + 3.5 + 1.5 + 0.5 after a find, 2.5 + 1.5 + 3 after a failure.
    const LessonWait pause = found ? LessonWait{config::Delay} : LessonWait{.timeDelays = 1};
    after(kTurnAfterLastThing, [this, pause] { changeSceneAfter(pause, pause); });
}

void Starters02_22::showResults(const List<int>& /*ListEnds*/) {
    if (const auto board = boardPage().get<StandFinishStarters02>()) {
        after(kBoardAfterEnd, [this, board] { board->PlayEnd(_checkResult, dataEditor, _contentTwo); });
    }
}

} // namespace lessons::starters0222
