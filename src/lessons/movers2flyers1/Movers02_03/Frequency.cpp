/*
 * Plays a timed introduction: `Play` gives every bar a delayed growth, and the end of each growth
 * calls `PlayMove`, which darkens the bars and then shows the next step. `_count` carries the
 * progress from one call to the next.
 */
#include "lessons/movers2flyers1/Movers02_03/Frequency.h"

#include "core/nodeLists.h"

namespace lessons::movers02_03 {

namespace {
constexpr float kGrowSeconds = 1;
constexpr float kDarkSeconds = 0.2F;
constexpr float kLingerSeconds = 2; ///< After the last word's turn, before the board leaves.
} // namespace

ENGINE_COMPONENT(Frequency, "Frequency");

void Frequency::describe(Schema& schema) {
    schema.required("moveItems", &Frequency::moveItems);
    schema.required("txtcontent", &Frequency::txtcontent);
    schema.required("broad", &Frequency::broad);
    schema.optional("_contents", &Frequency::_contents);
    schema.optional("_count", &Frequency::_count);
}

void Frequency::onStart() {
    broad->hide();
    hideAll(moveItems);
}

void Frequency::Play(const List<std::string>& contents) {
    _contents = contents;
    broad->show();
    for (int i = 0; i < moveItems.count(); ++i) {
        // Bar `i` waits 6 times `i` seconds and grows for 1, so the turns come at 1, 7, 13 and so
        // on. With five bars the last is at 25 and the board leaves at 32.
        tween::scale(moveItems[i], 1, kGrowSeconds).after(kWordSeconds * static_cast<float>(i)).then(this, [this] {
            PlayMove();
        });
    }
    after(kWordSeconds * static_cast<float>(moveItems.count()) + kLingerSeconds, [this] { broad->hide(); });
}

void Frequency::PlayMove() {
    hideAll(moveItems);
    after(kDarkSeconds, [this] {
        // Runs before the count rises, so the first word appears with no bar and the second with
        // one.
        for (int i = 0; i < _count && i < moveItems.count(); ++i) {
            moveItems[i]->show();
        }
        if (_contents.hasIndex(_count)) {
            txtcontent->setText(_contents[_count]);
        }
        ++_count;
    });
}

} // namespace lessons::movers02_03
