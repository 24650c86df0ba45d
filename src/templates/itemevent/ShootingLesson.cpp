/*
 * Asks for one word at a time on three labelled targets and judges a tap by the target's caption,
 * not by its name. `PlayGame` sets the question and opens input by timer; `CheckOnItemGame` claims
 * one tap and plans `GameYes` or `GameNo`. A miss reopens input until the `FAILMAX`-th, which goes
 * through `failTurn` and `reveal`. Both outcomes meet in `recap`, which also files the turn for
 * `showResults`, and then in `changeScene`.
 */
#include "templates/itemevent/ShootingLesson.h"

#include "core/widgets/pictureViews.h"
#include "core/widgets/shooting.h"
#include "effects/boards/scene/answerBoards.h"
#include "engine/ui/Canvas.h"

namespace lessons {

namespace {
constexpr float kBlinkSeconds = 0.5F;
constexpr int kBlinks = 5;
constexpr int kChoices = 3;
} // namespace

ShootingLesson::ShootingLesson(ShootingPace pace, EffectTable effects)
    : BoardLesson({.habits = {.skipsIntroOnReplay = pace.skipsIntroOnReplay},
                   .effects = std::move(effects),
                   .startCalmsPopup = false,
                   .beforeFirstQuestion = pace.beforeFirstQuestion,
                   .playsFinishSound = false}),
      pace_(pace) {}

void ShootingLesson::describe(Schema& schema) {
    BoardLesson::describe(schema);
    schema.optional("current", &ShootingLesson::current);
    schema.required("camera", &ShootingLesson::camera);
    needPopupAndView(schema);
}

// Null when the node has no `Shooter`, which the callers here test for. The figure in
// `itemGame(kShooter)` is a separate node, and `CheckOnItemGame` uses it without a test.
Ref<Shooter> ShootingLesson::shooter() const {
    return get<Shooter>();
}

void ShootingLesson::prepare() {
    if (const auto gun = shooter()) {
        gun->begin(dataEditor->ItemGame[kShooter], targets());
    }
}

void ShootingLesson::PlayGame() {
    const int asked = question();
    sweep();
    // This only sets a timer, so the labels, `current` and the miss count below are in place
    // before a tap is judged.
    openInputAfter(TIMEPPLAY);
    showPictureQuestion(asked);
    sayQuestion(asked);
    current = content().contents[asked];
    writeLabels(asked);
    for (const Ref<Image>& target : targets()) {
        target->get<Animator>()->restart("none");
    }
    _failCount = 0;
    freshenTurn();
    fadeInFindRect();
}

void ShootingLesson::sayQuestion(int asked) {
    narrate(clips().clipOne[asked]);
}

void ShootingLesson::writeLabels(int asked) {
    const List<std::string>& words = content().contents;
    const List<int> others = ShuffleArray::choinOneFromArry(words[asked], words);
    const List<int> pick = ShuffleArray::createList(2);
    // The right word is put first and then spread by `order`. With `order` {2, 0, 1}, target 0
    // shows `choices[2]`, target 1 the right word and target 2 `choices[1]`.
    const List<std::string> choices{words[asked], words[others[pick[0]]], words[others[pick[1]]]};
    const List<int> order = ShuffleArray::createList(kChoices);
    for (int k = 0; k < kChoices; ++k) {
        captionOf(targets()[k]->node()).setText(choices[order[k]]);
    }
}

void ShootingLesson::CheckOnItemGame(Node& item) {
    // The first tap since input opened takes the claim. One that arrives during the feedback ends
    // here, so a shot is judged once.
    if (!claimAnswer()) {
        return;
    }
    closeInput();
    const Ref<Node> target(item);
    if (const auto gun = shooter()) {
        gun->PlayGame(target);
    }
    Node& shooterNode = itemGame(kShooter);
    shooterNode.get<Animator>()->restart("none");
    // Local positions are added, so the shooter and the targets need the same frame. With an
    // offset of (0, 50, 0), a target at (100, 20, 0) puts the shooter at (100, 70, 0).
    shooterNode.setLocalPosition(item.localPosition() + pace_.aimOffset);

    const bool isRight = captionOf(item).text() == current;
    if (const auto states = get<StatePictures>()) {
        // The shooter's immediate reaction is nested here, so a target without a state picture
        // gets neither.
        if (const int picture = statePicture(item, isRight); picture >= 0) {
            states->show(picture, isRight);
            if (pace_.shooterReactsAtOnce) {
                shooterNode.get<Animator>()->restart(isRight ? "yes" : "no");
            }
        }
    }
    soundEffect(isRight ? "yes" : "no");
    // This wait and that of `GameYes` or `GameNo` below both count from the tap and run side by
    // side.
    after(config::CHANGE - 1, [this, isRight] {
        if (isRight) {
            popup()->YesPlayEvent();
        } else {
            popup()->NoPlayEvent();
        }
    });
    if (isRight) {
        after(secondsOf(pace_.praise), [this, target] { GameYes(target); });
    } else {
        after(TIMEDELAY / 4, [this, target] { GameNo(target); });
    }
}

// The third target's pair runs the other way round: for "Left" and "Right" the miss has the lower
// index, for the third the right shot has it. A result of -1 means that no picture is shown.
int ShootingLesson::statePicture(const Node& target, bool isRight) const {
    const std::string& name = target.name();
    if (name == "Left") {
        return isRight ? 2 : 0;
    }
    if (name == "Right") {
        return isRight ? 3 : 1;
    }
    if (name == "Between" || pace_.thirdForOtherNames) {
        return isRight ? 4 : 5;
    }
    return -1;
}

void ShootingLesson::GameYes(Ref<Node> target) {
    fly(target);
    // The question's index is taken now and kept by the timer, so the recap does not depend on
    // `_count` at that later time.
    after(pace_.recapAfterPraise, [this, asked = question()] {
        decideTurn(true);
        recap(asked);
        if (const auto gun = shooter()) {
            gun->PlayYes();
        }
        calmTargetsAfter(pace_.targetsCalmAfterRecap);
        after(config::CHANGE, [this] { changeScene(); });
    });
}

void ShootingLesson::GameNo(Ref<Node> /*target*/) {
    ++_failCount;
    if (const auto gun = shooter()) {
        gun->PlayNo();
    }
    // The count has already been raised. Were `FAILMAX` 3, the first two misses would reopen input
    // and the third would leave it closed and end the turn.
    if (_failCount < FAILMAX) {
        after(pace_.retryAfterMiss, [this] {
            openInput();
            if (const auto gun = shooter()) {
                gun->HideShoot();
            }
        });
    } else {
        after(TIMEDELAY, [this, asked = question()] { failTurn(asked); });
    }
}

// Both waits count from this call, so `revealAfterFailure` must be the shorter for the reveal to
// come before the recap. Without a `Shooter` nothing is revealed, but the recap and the next
// question still follow.
void ShootingLesson::failTurn(int asked) {
    decideTurn(false);
    after(pace_.revealAfterFailure, [this] {
        if (shooter()) {
            reveal();
        }
    });
    after(pace_.recapAfterFailure, [this, asked] {
        recap(asked);
        calmTargetsAfter(pace_.targetsCalmAfterFailedRecap);
        after(pace_.stepOnAfterFailedRecap, [this] { changeScene(); });
    });
}

void ShootingLesson::reveal() {
    // The search does not stop at the first match: if two targets carried the word, the later one
    // would be revealed.
    for (const Ref<Image>& target : targets()) {
        if (captionOf(target->node()).text() == current) {
            findRect = target;
        }
    }
    if (!findRect) {
        return;
    }
    revealHints();
    if (pace_.revealFadeIn > 0) {
        tween::fade(findRect->node(), 1, pace_.revealFadeIn);
    } else {
        findRect->color.a = 1;
    }
    // Both tweens work on the same alpha, so the delay has to cover `revealFadeIn` if the target
    // is to be fully visible before it blinks.
    tween::fade(findRect->node(), 0, kBlinkSeconds).after(pace_.revealFadeInDelay).repeat(kBlinks);
    fly(findRect->node());
}

void ShootingLesson::fly(Ref<Node> from) {
    flyIntoSentence(from, camera);
}

void ShootingLesson::recap(int asked) {
    popup()->PlayByStyle({"", "", kQuestionDots});
    narrate(clips().clipOne[asked]);
    noteTurn(asked);
}

// The four lists grow together, one entry a turn, so an index means the same turn in each of them.
// An entry added to one list alone would shift the texts against the voices.
void ShootingLesson::noteTurn(int asked) {
    const std::string& word = content().contents[asked];
    _checkResult.contentsOne.push_back(word);
    _checkResult.contentsThree.push_back(word);
    _checkResult.sttSoundOne.push_back(asked);
    _checkResult.clips.push_back(clips().clipOne[asked]);
}

void ShootingLesson::calmTargetsAfter(float seconds) {
    after(seconds, [this] {
        if (const auto gun = shooter()) {
            gun->HideShoot();
        }
    });
}

// Failed turns are filed by `recap` too, so the record is first cut down to the right ones.
void ShootingLesson::showResults(const List<int>& ListEnds) {
    // The board shows the texts of its n-th step beside the n-th right answer.
    const wordFinish right = rightTurnsOf(_checkResult, _checkResult.checks);
    if (const auto board = boardPage().get<StandFinishArrowTwoContent>()) {
        board->PlayEnd(ListEnds, right, dataEditor);
    }
    if (const auto board = boardPage().get<StandFinishTVArrowTwoContent>()) {
        board->PlayEnd(ListEnds, right, dataEditor);
    }
}

} // namespace lessons
