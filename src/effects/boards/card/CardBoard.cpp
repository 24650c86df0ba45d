/*
 * Stores the lists that the lesson hands over and starts the inherited replay on them, pairing
 * each item with its card. A card's pop calls EndGame when it is done, and the steps of derived
 * boards then use showCard and answerAfter.
 */
#include "effects/boards/card/CardBoard.h"

#include "core/feedback/motions.h"

namespace lessons {

void CardBoard::describe(Schema& schema) {
    ResultBoard::describe(schema);
    schema.required("ItemEnds", &CardBoard::ItemEnds);
    schema.required("soundEnd", &CardBoard::soundEnd);
    schema.required("txtReplay", &CardBoard::txtReplay);
}

void CardBoard::onStart() {
    prepareCards();
    ResultBoard::onStart();
}

void CardBoard::prepareCards() {
    for (const Ref<Node>& card : ItemEnds) {
        card->setLocalScale(0);
    }
}

void CardBoard::PlayEnd(const List<int>& ListEnds, const List<std::string>& contents,
                        const List<std::string>& contentAnswer) {
    // The lists must be in place first: a caption may count _ListEnds, and the replay's steps read
    // the texts.
    _ListEnds = ListEnds;
    _contents = contents;
    _contentAnswers = contentAnswer;
    setCaption();
    replay(ListEnds);
}

void CardBoard::scheduleStep(int item, float seconds) {
    pop(ItemEnds[item], {.delay = seconds, .fromNothing = false}).then(this, [this] { EndGame(); });
}

void CardBoard::showCard(int item) {
    // The item's own card may be among those hidden, so it has to be shown last.
    for (const int right : _ListEnds) {
        ItemEnds[right]->hide();
    }
    ItemEnds[item]->show();
}

void CardBoard::answerAfter(float share, int item) {
    if (hasTwoLabels()) {
        txts[1]->setText(_contentAnswers[item]);
    }
    replyAfter(TIMEWAIT * share, [this, item] { soundEnd->SoundContentEnd(item); });
}

} // namespace lessons
