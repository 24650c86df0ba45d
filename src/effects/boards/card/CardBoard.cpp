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
    _ListEnds = ListEnds;
    _contents = contents;
    _contentAnswers = contentAnswer;
    setCaption();
    replay(ListEnds);
}

void CardBoard::scheduleStep(int item, float seconds) {
    pop(ItemEnds[item], {.delay = seconds, .fromNothing = false}).then(this, [this] { EndGame(); });
}

} // namespace lessons
