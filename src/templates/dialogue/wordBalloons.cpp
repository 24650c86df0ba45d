/*
 * Makes a balloon for each word of a line and moves the balloons about in a row of slots. A
 * balloon keeps its index in the list, which is that of its word, while its slot changes with each
 * drift. The word stored in its `BallClick` is what finds it again.
 */
#include "templates/dialogue/wordBalloons.h"

#include "core/ShuffleArray.h"
#include "core/config.h"
#include "effects/pointer/BallClick.h"

namespace lessons {
namespace {

struct Row {
    float spacing;
    int heights; ///< How many there are to draw from.
    float flightSeconds;
};
constexpr Row kFirstRow{.spacing = 100, .heights = 10, .flightSeconds = 1.5F};
constexpr Row kDriftRow{.spacing = 120, .heights = 15, .flightSeconds = config::CHANGE};
constexpr float kRowStart = -280;
constexpr float kHeightStep = 10;

// Slot 3 lies at x = -280 + 3 * 100 = 20 in the first row, and at -280 + 3 * 120 = 80 in a drift.
// The height is drawn afresh for each flight, in steps of 10.
void flyTo(Ref<Node> balloon, const Row& row, int slot) {
    const Vec3 place{kRowStart + row.spacing * static_cast<float>(slot),
                     kHeightStep * static_cast<float>(randomInt(0, row.heights)), 0};
    tween::moveLocal(balloon, place, row.flightSeconds);
}

void addWord(Node& balloon, const std::string& word, const Node& model) {
    Node& holder = Node::create("textContent", balloon);
    holder.setSize(model.size());

    const Label& lettering = *model.get<Label>();
    auto& label = holder.add<Label>();
    label.setText(word);
    // The lettering is black whatever the model's colour; size, weight and alignment follow the
    // model.
    label.color = Color{0, 0, 0, 1};
    label.fontSize = lettering.fontSize;
    label.bold = lettering.bold;
    label.align = lettering.align;
    label.verticalAlign = lettering.verticalAlign;
}

Node& makeBalloon(int index, const std::string& word, const BalloonModels& models, Ref<Node> sky) {
    Node& balloon = Node::create(concat("Ball", index), sky);
    balloon.setPosition({});
    balloon.setSize(models.ball->size());
    balloon.add<Image>().picture = models.ball->get<Image>()->picture;
    addWord(balloon, word, *models.label);

    auto& animator = balloon.add<Animator>();
    // The states are taken over before `play` asks for one of them by name.
    animator.useStatesOf(*models.ball->get<Animator>());
    animator.play(randomInt(0, 2) == 0 ? "BallGreen" : "BallRed");
    balloon.add<BallClick>().wordContent = word;
    return balloon;
}

} // namespace

List<Ref<Node>> launchWordBalloons(const List<std::string>& words, const BalloonModels& models, Ref<Node> sky) {
    List<Ref<Node>> balloons;
    for (int i = 0; i < words.count(); ++i) {
        balloons.push_back(makeBalloon(i, words[i], models, sky));
        // At the launch the slots follow the order of the sentence. The first drift mixes them.
        flyTo(balloons[i], kFirstRow, i);
    }
    return balloons;
}

void driftWordBalloons(const List<Ref<Node>>& balloons) {
    const List<int> slots = ShuffleArray::createList(balloons.count());
    for (int i = 0; i < balloons.count(); ++i) {
        flyTo(balloons[i], kDriftRow, slots[i]);
    }
}

void bringAskedToFront(const List<Ref<Node>>& balloons, std::string_view word) {
    for (const Ref<Node>& balloon : balloons) {
        // Words are compared by their text and not by index, so in "the cat and the dog" both
        // balloons with "the" come forward.
        if (balloon->get<BallClick>()->wordContent == word) {
            balloon->bringToFront();
        }
    }
}

} // namespace lessons
