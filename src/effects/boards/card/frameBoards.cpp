/*
 * Runs the boards whose cards share one frame, with showCard swapping the cards at each step.
 * StandFinishTV grows its cards from nothing, while the noted boards hide theirs and take texts
 * and clips from the lesson's record. That record goes by step and the cards go by item, so the
 * two indexes must not be mixed up.
 */
#include "effects/boards/card/frameBoards.h"

#include "core/feedback/motions.h"
#include "core/nodeLists.h"

#include <algorithm>

namespace lessons {
namespace {
constexpr float kGrowSeconds = 1.6F;
constexpr float kSecondLineSeconds = 2;
constexpr float kThirdLineSeconds = 5; ///< After the second.
} // namespace

ENGINE_COMPONENT(StandFinishTV, "StandFinishTV");
ENGINE_COMPONENT(StandFinishTVAcctivity, "StandFinishTVAcctivity");
ENGINE_COMPONENT(StandFinishTVWordfinish, "StandFinishTVWordfinish");

void StandFinishTV::describe(Schema& schema) {
    CardBoard::describe(schema);
    schema.optional("IsReadSoundEnd", &StandFinishTV::IsReadSoundEnd);
}

void StandFinishTV::scheduleStep(int item, float seconds) {
    // The card grows from the scale of 0 that CardBoard::prepareCards gave it. With a delay of 2
    // s, EndGame is called at 2 + 1.6 = 3.6 s.
    tween::scale(ItemEnds[item], 1, kGrowSeconds).ease(Ease::OutBack).after(seconds).then(this, [this] { EndGame(); });
}

void StandFinishTV::showStep(int /*step*/, int item) {
    if (IsReadSoundEnd) {
        soundEnd->SoundContentEnd(item);
    } else {
        soundEnd->playbegin(item);
    }
    showCard(item);
    showAndRead(txts[0], _contentAnswers[item]);
    playCharacters();
    answerAfter(kEarlyAnswer, item);
}

void NotedCardBoard::describe(Schema& schema) {
    CardBoard::describe(schema);
    schema.required("audio", &NotedCardBoard::audio);
}

// Hides the cards and leaves their scale alone. These boards schedule steps without CardBoard's
// pop, so nothing would grow a shrunken card back.
void NotedCardBoard::prepareCards() {
    hideAll(ItemEnds);
}

void NotedCardBoard::PlayEnd(const List<int>& ListEnds, const List<std::string>& contents,
                             const List<std::string>& contentAnswer, const wordFinish& wordfinish) {
    _wordfinish = wordfinish;
    // The smaller count keeps the index inside ItemEnds when there are more right answers than
    // cards.
    for (int card = 0; card < std::min(ListEnds.count(), ItemEnds.count()); ++card) {
        ItemEnds[card]->hide();
    }
    CardBoard::PlayEnd(ListEnds, contents, contentAnswer);
}

void NotedCardBoard::playNoted(int step) {
    // The record may hold fewer clips than there are steps; a step without one plays nothing here.
    if (_wordfinish.clips.hasIndex(step)) {
        audio->playClip(_wordfinish.clips[step]);
    }
}

void StandFinishTVAcctivity::describe(Schema& schema) {
    NotedCardBoard::describe(schema);
    schema.optional("isView", &StandFinishTVAcctivity::isView);
}

void StandFinishTVAcctivity::showStep(int step, int item) {
    showNoted(txts[0], _wordfinish.contentsThree, step);
    playNoted(step);
    showCard(item);
    if (isView) {
        // The item's text serves as the name of an animator state here, so changing that text
        // changes which state is asked for.
        ItemEnds[item]->get<Animator>()->restart(_contents[item]);
    }
    readLabel(txts[0]);
    playCharacters();
    advance();
}

void StandFinishTVWordfinish::showStep(int step, int item) {
    if (_wordfinish.sttSoundOne.hasIndex(step)) {
        soundEnd->playbegin(_wordfinish.sttSoundOne[step]);
    }
    // More than one label is taken to mean three, as txts[2] is then used as well. The scene must
    // give this board one label, or at least three.
    const bool hasThreeLines = txts.count() > 1;
    showNoted(txts[0], _wordfinish.contentsOne, step);
    if (hasThreeLines) {
        showNoted(txts[1], _wordfinish.contentsTwo, step);
        showNoted(txts[2], _wordfinish.contentsThree, step);
    }
    showCard(item);
    readLabel(txts[0]);
    playCharacters();
    if (!hasThreeLines) {
        // With one line there is nothing to wait for, so the replay moves on at once.
        advance();
        return;
    }
    // The second line is read after 2 s and the third at 2 + 5 = 7 s, and only then does the board
    // advance. Step and item are captured by value because these calls run after showStep has
    // returned.
    steps()
        .wait(kSecondLineSeconds)
        .then([this, step] {
            readLabel(txts[1]);
            playNoted(step);
        })
        .wait(kThirdLineSeconds)
        .then([this, item] {
            readLabel(txts[2]);
            soundEnd->SoundContentEnd(item);
            advance();
        });
}

} // namespace lessons
