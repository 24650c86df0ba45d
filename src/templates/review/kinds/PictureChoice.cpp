/*
 * Shuffles three pictures, brings them to their slots and judges the one that is tapped. choose
 * fixes the order in _allChoins, and deal then places them and opens the answer. A game that has
 * scenes keeps its pictures where they are, so parking and placing are both skipped there.
 */
#include "templates/review/kinds/PictureChoice.h"

#include "effects/claw/GoldTip.h"
#include "templates/review/ReviewGame.h"

namespace lessons::review {
namespace {
constexpr float kEntranceX = 10;
} // namespace

void PictureChoice::giveIds() const {
    const Data& data = game_.data();
    for (int i = 0; i < data.images.count() && i < data.contents.count(); ++i) {
        for (const Ref<AnswerItem>& relay : data.images[i]->getAll<AnswerItem>()) {
            relay->id = data.contents[i];
        }
    }
}

void PictureChoice::choose(const List<Ref<Node>>& three, bool parksAll) {
    _allChoins = ShuffleArray::shuffleGameObject(three);
    for (const Ref<Node>& picture : game_.data().images) {
        if (parksAll && game_.data().scenes.empty()) {
            park(*picture);
        }
        // Every picture's load is reset, not just that of the three chosen.
        if (const auto load = picture->get<GoldTip>()) {
            load->Reset();
        }
    }
}

void PictureChoice::deal(int firstSlot, bool slides) const {
    int slot = firstSlot;
    for (const Ref<Node>& picture : _allChoins) {
        if (game_.data().scenes.empty()) {
            const Vec3 place = game_._oldPos[slot++];
            // The picture starts at its slot's height, so that it slides in level: for a slot at
            // (-3, 2) it starts at (10, 2).
            picture->setPosition({kEntranceX, place.y, 0});
            if (slides) {
                tween::move(picture, place, config::Delay).ease(game_.style.arrival);
            }
        }
        ReviewGame::soundEffect("drop");
    }
    game_.waitForAnswer();
}

void PictureChoice::_Touch(Node& item, const std::string& word) const {
    // The game decides which of the item's two ids is compared with the word.
    const bool isRight = (game_.readsItemClick() ? itemClickId(item) : clickId(item)) == word;
    if (game_.takeAnswer()) {
        game_.silenceLoop();
        game_.placeMarksOn(item);
        game_.judge(item, isRight);
    }
}

} // namespace lessons::review
