/*
 * Shows and turns the game's claw arm, and brings the thing it caught to a fixed place for
 * judgement. The arm comes from the game's editor and may be absent, in which case the steps that
 * touch it are skipped.
 */
#include "templates/review/kinds/Claw.h"

#include "effects/claw/GoldTip.h"
#include "templates/review/ReviewGame.h"

namespace lessons::review {
namespace {
constexpr Vec3 kRightCatchPlace{0, 3.8F, 0};
constexpr Vec3 kWrongCatchPlace{0, -3.5F, 0};
/// A world position does not come back from a node's own space to the last bit.
constexpr float kSamePlace = 0.001F;
} // namespace

void Claw::lineTip() const {
    if (const Ref<Node> arm = game_.editor->LineTip) {
        arm->show();
        arm->child(0).get<Tip>()->Reset();
    }
}

void Claw::aimAt(const Node& item) const {
    const Ref<Node> arm = game_.editor->LineTip;
    if (!arm) {
        return;
    }
    for (const int slot : ShuffleArray::createList(game_._oldPos.count())) {
        // Slots are told apart by place alone, so an item that has left its slot turns nothing.
        if (distance(game_._oldPos[slot], item.position()) < kSamePlace) {
            arm->get<LineTip>()->setRotation(slot);
        }
    }
}

void Claw::deliver(Node& item) const {
    const bool isRight = clickId(item) == game_.answer();
    if (!game_.takeAnswer()) {
        return;
    }
    ReviewGame::closeInput();
    if (const Ref<Node> arm = game_.editor->LineTip) {
        arm->hide();
    }
    const Vec3 place = isRight ? kRightCatchPlace : kWrongCatchPlace;
    // The mark is put where the catch will come to rest, since the item is still gliding there
    // when it is judged.
    game_.check->node().setPosition(place);
    tween::move(item, place, config::Delay).ease(game_.style.arrival);
    item.show();
    game_.judge(item, isRight);
}

void Claw::letGo() const {
    for (const Ref<Node>& picture : game_.data().images) {
        if (const auto load = picture->get<GoldTip>()) {
            load->isMoveFollow = false;
        }
    }
}

} // namespace lessons::review
