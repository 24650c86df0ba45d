/*
 * Lays out as many copies of a picture as the answer's number says and captions them. `PlayView`
 * shows the panel, has `createItem` build the row, and hides the panel by a timer; the row has its
 * own timer, so it also goes away when `createItem` is called alone.
 */
#include "effects/views/ViewByNumber.h"

#include "core/BrigeTween.h"
#include "core/config.h"

namespace lessons {

namespace {
constexpr float kSpacing = 100;
constexpr float kRowY = -180;

// Three copies start at -150 and, 100 apart, stand at -150, -50 and 50. Five start at -220 and end
// at 180.
float leftEndOfRow(int copies) {
    constexpr float kOfLongRow = -220;
    constexpr float kOfMiddlingRow = -150;
    constexpr float kOfShortRow = -80;
    return copies > 4 ? kOfLongRow : copies > 2 ? kOfMiddlingRow : kOfShortRow;
}
} // namespace

Node& makeCheeringCopy(Node& model, Ref<Node> parent) {
    constexpr Vec2 kCopySize{100, 100};
    Node& copy = Node::create(model.name(), parent);
    copy.setSize(kCopySize);
    copy.add<Image>().picture = model.get<Image>()->picture;
    auto& animator = copy.add<Animator>();
    // The new animator has no states of its own, so it takes the model's before one is started by
    // name.
    animator.useStatesOf(*model.get<Animator>());
    animator.restart("win");
    return copy;
}

ENGINE_COMPONENT(ViewByNumber, "ViewByNumber");

void ViewByNumber::describe(Schema& schema) {
    schema.required("scene", &ViewByNumber::scene);
    schema.required("NumberMax", &ViewByNumber::NumberMax);
    schema.required("StringMax", &ViewByNumber::StringMax);
    schema.required("content", &ViewByNumber::content);
}

void ViewByNumber::onStart() {
    scene->hide();
}

void ViewByNumber::PlayView(Ref<Node> game, int stt) {
    scene->show();
    createItem(game, stt);
    content->setText(concat(NumberMax[stt], " (", StringMax[stt], ")"));
    after(config::CHANGE, [this] { scene->hide(); });
}

void ViewByNumber::createItem(Ref<Node> game, int stt) {
    DestroyItem();
    XX = leftEndOfRow(NumberMax[stt]);
    for (int i = 0; i < NumberMax[stt]; ++i) {
        Node& copy = makeCheeringCopy(*game, scene);
        // All copies start from one point, and the tweens spread them into the row.
        copy.setPosition({});
        tween::moveRect(copy, {XX + kSpacing * i, kRowY}, config::Delay).ease(BrigeTween::ProTween);
        items.push_back(copy);
    }
    after(config::CHANGE, [this] { DestroyItem(); });
}

void ViewByNumber::DestroyItem() {
    for (const Ref<Node>& copy : items) {
        copy->destroy();
    }
    // Without this, the next call would destroy the same nodes again.
    items.clear();
}

} // namespace lessons
