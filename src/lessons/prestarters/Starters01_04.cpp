/*
 * Shows one picture a turn with its prompt; `paint` then sends the marker to it, colours it on
 * arrival, puts the marker away and changes the scene. `checkFail` either reopens the input or
 * gives the turn up unpainted. At the end `showResults` tries a board first and falls back on the
 * lesson's own end items.
 */
#include "lessons/prestarters/Starters01_04.h"

#include "effects/boards/scene/collectionBoards.h"

namespace lessons::starters01_04 {

namespace {
constexpr Vec3 kBubblePlace{150, 150, 0};
constexpr float kCloseSeconds = config::CHANGE * 0.5F;
} // namespace

ENGINE_COMPONENT(Starters01_04, "Starters01_04");

void Starters01_04::PlayGame() {
    sweep();
    picture(question()).show();
    prompt(question(), kBubblePlace);
}

Vec3 Starters01_04::brushPlace(int asked) const {
    const Node& card = picture(asked);
    if (card.name() == "bread") {
        return card.localPosition();
    }
    // Adds half the marker's size: one of 80 by 60 stands at the card's place plus (40, 30).
    const Vec2 size = itemGame(kMarker).rect().size();
    return card.localPosition() + Vec3(size.x / 2, size.y / 2, 0);
}

void Starters01_04::paint(int asked) {
    tween::moveRect(itemGame(kMarker), brushPlace(asked), config::MOVE).after(config::Delay).then(this, [this, asked] {
        finishPainting(asked);
    });
}

void Starters01_04::finishPainting(int asked) {
    playEffect(kPaintClip);
    picture(asked).get<Image>()->color = _color[asked];
    putMarkerAway([this] { after(kCloseSeconds, [this] { changeScene(); }); });
}

void Starters01_04::checkFail() {
    if (_countFail < FAILMAX) {
        after(TIMEDELAY, [this] { openInput(); });
        return;
    }
    decideTurn(false);
    after(kCloseSeconds, [this] { changeScene(); });
}

void Starters01_04::showResults(const List<int>& ListEnds) {
    if (handTo<StandFinishTVMovers02_16>(ListEnds)) {
        return;
    }
    // With 5 checks and 4 ends something was missed, so `kSomeMissed` is shown and `kAllRight`
    // hidden.
    const bool missedSome = ListEnds.count() < _checkResult.checks.count();
    if (missedSome) {
        captionReplay(true);
    }
    for (const auto& [item, shown] : {std::pair{kAllRight, !missedSome}, std::pair{kSomeMissed, missedSome}}) {
        if (dataEditor->ItemGame.hasIndex(item) && dataEditor->ItemGame[item]) {
            itemGame(item).setShown(shown);
        }
    }
}

} // namespace lessons::starters01_04
