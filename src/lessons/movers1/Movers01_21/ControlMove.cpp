/*
 * Slides a figure in for each question and shows that question's things. BeginMove stores the
 * question, and checkDrop later uses it to find the thing to drop.
 */
#include "lessons/movers1/Movers01_21/ControlMove.h"

#include "core/nodeLists.h"

namespace lessons::movers01_21 {

namespace {
constexpr Vec3 kOffStage{1200, 0};
constexpr float kReturnSeconds = 1.5F;
constexpr float kDropWait = 0.5F;
constexpr float kDropSeconds = 1;
} // namespace

ENGINE_COMPONENT(ControlMove, "ControlMove");

void ControlMove::describe(Schema& schema) {
    schema.optional("_games", &ControlMove::_games);
    schema.optional("_begin", &ControlMove::_begin);
    schema.optional("_cheese", &ControlMove::_cheese);
    schema.optional("_count", &ControlMove::_count);
}

void ControlMove::begimStart(const List<Ref<Node>>& games, Ref<Node> figure) {
    _games = games;
    _cheese = figure;
    // Read before the figure is sent off, or BeginMove would bring it back to the place off stage.
    _begin = figure->localPosition();
    figure->setLocalPosition(kOffStage);
    clear();
}

void ControlMove::BeginMove(int stt) {
    clear();
    _games[stt]->show();
    // With 12 things a run is 4 long: question 1 shows things 1 and 5, and checkDrop drops thing
    // 9.
    _games[stt + thirdLength()]->show();
    _count = stt;
    tween::moveRect(_cheese, _begin, kReturnSeconds).ease(Ease::Linear);
}

void ControlMove::checkDrop(Ref<Node> target) {
    // The third run starts at twice the length of a run, whatever the number of questions.
    const Ref<Node> thing = _games[_count + 2 * thirdLength()];
    thing->show();
    after(kDropWait, [thing, target] { tween::move(thing, target->position(), kDropSeconds).ease(Ease::Linear); });
}

void ControlMove::clear() {
    hideAll(_games);
}

} // namespace lessons::movers01_21
