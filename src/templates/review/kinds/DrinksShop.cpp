/*
 * Stocks a shelf with drinks, picks the clip of the customer's order and carries the tapped goods
 * to the customer. stock must run before serve, because it finds the cup; without a cup or a
 * drink, the tapped item itself travels. serve waits for the pouring time, then handOver moves the
 * goods and reports the item to the game on arrival.
 */
#include "templates/review/kinds/DrinksShop.h"

#include "core/BrigeTween.h"
#include "effects/shop/Drinks.h"
#include "templates/review/PreStarters01U08.h"

namespace lessons::review {
namespace {
// The cup is this item of the game's step, in a step that has at least so many.
constexpr int kCupItem = 8;
constexpr int kLeastItems = 10;

constexpr Vec3 kUnderTheTap{0, -60, 0};
constexpr Vec3 kUnderTheBubble{0, -100, 0};
constexpr float kPouringSeconds = config::CHANGE - config::MOVE;
} // namespace

void DrinksShop::stock() {
    const Data& data = game_.data();
    for (int i = 0; !game_.isChoin && i < data.images.count() && i < data.contents.count(); ++i) {
        if (const auto drink = data.images[i]->get<Drinks>(); drink && drink->get<LearnTween::Click>()) {
            drink->fruit = data.contents[i];
            drink->Begin();
        }
    }
    const List<Ref<Node>>& items = data.nodeManage[0].GameItems;
    if (items.count() >= kLeastItems && items[kCupItem]) {
        _cup = items[kCupItem]->get<Cup>();
    }
}

Sound DrinksShop::order() const {
    return (game_.buy->rd ? game_.bank().clipOne : game_.bank().clipThree)[game_.question()];
}

void DrinksShop::serve(Ref<Node> item) const {
    Ref<Node> goods = item;
    if (const auto drink = item->get<Drinks>(); drink && _cup) {
        // From here the cup travels in place of the drink, which stays on the shelf, while item
        // still names what was chosen.
        goods = _cup->node();
        goods->setPosition(item->position() + kUnderTheTap);
        _cup->Begin(drink->fruit);
        ReviewGame::soundEffect("tapOn");
    }
    game_.after(kPouringSeconds, [this, goods, item] { handOver(goods, item); });
}

void DrinksShop::handOver(Ref<Node> goods, Ref<Node> item) const {
    const Vec3 hands = game_.editor->sub->position() + kUnderTheBubble;
    // The goods are parked and the effect called only once the move has ended.
    BrigeTween::move(goods, hands, config::MOVE).then(game_, [this, goods, item] {
        park(*goods);
        game_.callEffect(item);
        if (game_.buy) {
            game_.buy->smile();
        }
    });
}

} // namespace lessons::review
