/*
 * Lays out, records and parks the melons, and turns a tap on one into a delayed judgement. The
 * places are shared through the game's _oldPos, so kRecord has to come before the first kLayOut.
 */
#include "templates/review/kinds/MelonPatch.h"

#include "templates/review/ReviewGame.h"

namespace lessons::review {
namespace {

void animate(const Node& melon, std::string_view state) {
    if (const auto animator = melon.get<Animator>()) {
        animator->play(state);
    }
}

} // namespace

void MelonPatch::PosMelon(Moment moment) const {
    const List<Ref<Node>>& melons = game_.data().Melons;
    for (int slot = 0; slot < melons.count(); ++slot) {
        Node& melon = *melons[slot];
        if (moment == kRecord) {
            // Noted before the parking below, which would overwrite the place. Melon 2 owns slot
            // 2.
            game_._oldPos[slot] = melon.position();
        }
        if (moment == kLayOut) {
            melon.setPosition(game_._oldPos[slot]);
            animate(melon, "none");
        } else {
            park(melon);
        }
    }
}

void MelonPatch::_Melon(Node& item, const std::string& word) const {
    const bool isRight = itemClickId(item) == word;
    // A tap that does not get the answer leaves the melon whole.
    if (!game_.takeAnswer()) {
        return;
    }
    game_.silenceLoop();
    animate(item, "Break");
    game_.placeMarksOn(item);
    game_.after(config::Delay, [this, melon = Ref(item), isRight] { game_.judge(melon, isRight); });
}

} // namespace lessons::review
