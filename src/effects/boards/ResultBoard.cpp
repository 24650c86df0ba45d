/*
 * Runs the timetable shared by the result boards: replay schedules the steps and the finish, and a
 * derived board says what a step shows. The steps carry no index and rely on _countEnd, which
 * moves when showStep leads to advance.
 */
#include "effects/boards/ResultBoard.h"

#include "core/Brige.h"
#include "core/feedback/controlCompoment.h"

namespace lessons {

void ResultBoard::describe(Schema& schema) {
    schema.optional("TIMEWAIT", &ResultBoard::TIMEWAIT);
    schema.required("btnReplay", &ResultBoard::btnReplay);
    schema.required("txts", &ResultBoard::txts);
}

void ResultBoard::onStart() {
    btnReplay->hide();
}

void ResultBoard::replay(const List<int>& ListFulls) {
    float slot = 0;
    for (const int item : ListFulls) {
        scheduleStep(item, timing_.firstStep + slot);
        slot += TIMEWAIT;
    }
    // Three items at a TIMEWAIT of 5 with the default timing step at 0, 5 and 10 seconds, and
    // finish at 17. The firstStep delay is not added here.
    after(slot + buttonAfterLast(), [this] { finish(); });
}

void ResultBoard::scheduleStep(int /*item*/, float seconds) {
    after(seconds, [this] { EndGame(); });
}

void ResultBoard::EndGame() {
    // Reads _ListEnds and not the list given to replay, so the derived board must have filled it
    // by now.
    showStep(_countEnd, _ListEnds[_countEnd]);
}

void ResultBoard::finish() {
    btnReplay->show();
    if (timing_.tellsHost) {
        tellHost(*this, timing_.hostAfterButton);
    }
}

void ResultBoard::replyAfter(float seconds, std::function<void()> reply) {
    if (hasTwoLabels()) {
        steps().wait(seconds).then(std::move(reply)).then([this] { advance(); });
    } else {
        // The reply is dropped here, not called early.
        advance();
    }
}

void ResultBoard::showNoted(Ref<Label> label, const List<std::string>& noted, int step) {
    if (noted.hasIndex(step)) {
        label->setText(noted[step]);
    }
}

void ResultBoard::playCharacters() {
    if (const auto characters = get<controlCompoment>()) {
        characters->PlayFinish();
    }
}

const char* ResultBoard::captionFor(int itemCount) const {
    return _ListEnds.count() < itemCount ? config::PlAYAGAIN : config::REPlAY;
}

} // namespace lessons
