/*
 * Turns a tap on a target into a shot and follows it to the end of the turn. A hit runs through
 * GameYes, a miss through GameNo, which allows another try or, at the limit, reveals the right
 * target; GameYes and reveal both decide the turn and meet in closeTurn, which shows the answer
 * and calls changeScene. The waits come mostly from pace_, and the gun is optional: without one,
 * aiming and moving targets do nothing.
 */
#include "templates/itemevent/GunShotLesson.h"

#include "core/text/texts.h"
#include "core/widgets/hearts.h"
#include "templates/itemevent/gunSprite.h"

namespace lessons {

// One wait serves both the next question and the finish. The base is built first, so it has copied
// what it needs from pace before pace is moved into pace_.
GunShotLesson::GunShotLesson(GunShotPace pace)
    : BoardLesson({.effects = pace.effects,
                   .logsUnknownNames = pace.logsUnknownNames,
                   .startCalmsPopup = false,
                   .playsMusic = pace.playsMusic,
                   .beforeFirstQuestion = {.timeDelays = 0.5F},
                   .beforeNextQuestion = pace.beforeNextQuestion,
                   .beforeFinish = pace.beforeNextQuestion,
                   .playsFinishSound = false}),
      pace_(std::move(pace)) {}

void GunShotLesson::describe(Schema& schema) {
    BoardLesson::describe(schema);
    schema.optional("current", &GunShotLesson::current);
    schema.optional("_failCount", &GunShotLesson::_failCount);
    needPopupAndView(schema);
}

GunShotPace GunShotLesson::steadyTargetsPace() {
    return {.beforeNextQuestion = {2 * config::CHANGE},
            .effects = {{"effect", 0}, {"yes", 1}, {"no", 2}, {"gun", 3}, {"gameover", 5}},
            .verdict = {.timeDelays = 1.0F / 3},
            .praise = config::CHANGE - 1,
            .answer = 2,
            .calm = 1,
            .wordsStay = true};
}

void GunShotLesson::setZQKEvent() {
    // The base's setup runs first; the captions are then written once for the whole lesson instead
    // of with each question.
    BoardLesson::setZQKEvent();
    if (pace_.wordsStay) {
        SetcontentArrow();
    }
}

void GunShotLesson::SetcontentArrow() {
    for (int i = 0; i < targets().count(); ++i) {
        // Target i carries entry i of the content, so the content needs at least as many entries
        // as there are targets.
        captionOf(targets()[i]->node()).setText(content().contents[i]);
    }
}

Ref<shoot> GunShotLesson::gun() const {
    return get<shoot>();
}

void GunShotLesson::prepare() {
    if (const auto sprite = gun()) {
        sprite->begin(holder().ItemGame[kGun], targets());
    }
}

void GunShotLesson::PlayGame() {
    sweep();
    openInputAfter(TIMEPPLAY);
    // When hearts replace the limit, the misses add up over all questions, since GameNo derives
    // the heart's index from the count. Starting again at 0 would point the next miss at the first
    // heart.
    if (!(pace_.heartsReplaceLimit && get<heartDie>())) {
        _failCount = 0;
    }
    ask(question());
}

void GunShotLesson::CheckOnItemGame(Node& item) {
    if (!claimAnswer()) {
        return;
    }
    closeInput();
    const Ref<Node> target(item);
    aimAt(target);
    shotFired();
    if (hits(item)) {
        soundEffect("yes");
        hitRightly();
        // The verdict and the praise wait separately from the shot, so their order depends on the
        // pace alone.
        after(secondsOf(pace_.verdict), [this, target] { GameYes(target); });
        after(pace_.praise, [this] { popup()->YesPlayEvent(); });
    } else {
        soundEffect("no");
        after(config::CHANGE - 1, [this] { popup()->NoPlayEvent(); });
        // A quarter of TIMEDELAY, 0.75 seconds at its default of 3, passes before the miss is
        // counted.
        after(TIMEDELAY / 4, [this] { GameNo(); });
    }
}

void GunShotLesson::fly(Ref<Node> target) {
    flyIntoSentence(target);
}

void GunShotLesson::GameYes(Ref<Node> target) {
    fly(target);
    // The question is captured as the word takes off, so the answer shown after the wait belongs
    // to this shot.
    after(pace_.answer, [this, asked = question()] {
        decideTurn(true);
        closeTurn(asked, pace_.calm);
    });
}

void GunShotLesson::aimAt(Ref<Node> target) {
    if (const auto sprite = gun()) {
        sprite->PlayGame(target);
    }
}

void GunShotLesson::revealShot(Ref<Node> target) {
    if (gun()) {
        aimAt(target);
        after(pace_.revealFlight, [this, target] { fly(target); });
    }
}

// With FAILMAX at 2 the first miss makes the count 1 and allows another try, and the second makes
// it 2 and leads to reveal. When hearts replace the limit, FAILMAX is not consulted, and each miss
// gives another try after 3 seconds.
void GunShotLesson::GameNo() {
    ++_failCount;
    missed();
    if (const auto hearts = get<heartDie>(); hearts && pace_.heartsReplaceLimit) {
        hearts->brokenHeart(_failCount - 1);
        after(3, [this] { triesAgainNow(); });
    } else if (_failCount < FAILMAX) {
        after(pace_.retry, [this] { triesAgainNow(); });
    } else {
        after(TIMEDELAY, [this, asked = question()] { reveal(asked); });
    }
}

void GunShotLesson::triesAgainNow() {
    openInput();
    moveTargets();
    triesAgain();
}

// Notes the turn as failed and closes it even without a gun; then only the shot and the word's
// flight are missing.
void GunShotLesson::reveal(int asked) {
    revealShot(rightTarget(asked));
    decideTurn(false);
    after(pace_.revealAnswer, [this, asked] { closeTurn(asked, pace_.revealCalm); });
}

// The result must be noted before this call, as changeScene ends the turn. Both waits count from
// the same moment, so calm() comes before changeScene only while calmAfter is shorter than
// config::CHANGE.
void GunShotLesson::closeTurn(int asked, float calmAfter) {
    showAnswer(asked);
    after(calmAfter, [this] { calm(); });
    after(config::CHANGE, [this] { changeScene(); });
}

// Adds one entry to each of four lists, so that they stay in step and the same index speaks of the
// same answer in all of them.
void GunShotLesson::noteAnswer(const std::string& shown, const std::string& replayed, int number, Sound voice) {
    _checkResult.contentsOne.push_back(shown);
    _checkResult.contentsThree.push_back(replayed);
    _checkResult.sttSoundOne.push_back(number);
    _checkResult.clips.push_back(voice);
}

void GunShotLesson::moveTargets() {
    if (const auto sprite = gun()) {
        sprite->HideShoot();
    }
}

} // namespace lessons
