/*
 * Four ways to present the entry for a question, chosen by an index that must lie within the
 * lists. Three of them hide their entries at the start and show the chosen one on request;
 * `StaticScene` leaves visibility alone and switches animator states. The card sequence is a chain
 * in which a timer starts the move, the move's end starts the growth, and the growth's end sends
 * the card home.
 */
#include "effects/views/contentViews.h"

#include "core/nodeLists.h"
#include "effects/cards/flipCards.h"
#include "effects/motion/slides.h"

namespace lessons {

namespace {
constexpr float kCardLookSeconds = 2.5F;
constexpr float kCardMoveSeconds = 1;
constexpr float kGrowSeconds = 0.5F;
} // namespace

ENGINE_COMPONENT(ViewContents, "ViewContents");

void ViewContents::describe(Schema& schema) {
    schema.required("contents", &ViewContents::contents);
    schema.optional("timeDeplay", &ViewContents::timeDeplay);
    schema.optional("Isclear", &ViewContents::Isclear);
}

void ViewContents::onStart() {
    clear();
}

void ViewContents::clear() {
    // With `Isclear` set nothing is hidden, so labels shown earlier stay beside the new one.
    if (!Isclear) {
        hideAll(nodesOf(contents));
    }
}

void ViewContents::ViewToContent(int stt) {
    clear();
    after(timeDeplay, [this, stt] { contents[stt]->node().show(); });
}

ENGINE_COMPONENT(sceneViewAnimator, "sceneViewAnimator");

void sceneViewAnimator::describe(Schema& schema) {
    schema.required("scenes", &sceneViewAnimator::scenes);
    schema.required("statics", &sceneViewAnimator::statics);
}

void sceneViewAnimator::onStart() {
    hideAll(scenes);
}

void sceneViewAnimator::choin(int stt) {
    showOnly(scenes, stt);
    // The slide is optional, but the animator used below is not.
    if (const auto slide = scenes[stt]->get<Effects::SceneMove>()) {
        slide->move();
    }
    // `choinEnd` takes no index and relies on this one.
    _stt = stt;
    scenes[stt]->get<Animator>()->restart(statics[0]);
}

void sceneViewAnimator::choinEnd() {
    scenes[_stt]->get<Animator>()->restart(statics[1]);
}

ENGINE_COMPONENT(sceneViewFlipFLop, "sceneViewFlipFLop");

void sceneViewFlipFLop::describe(Schema& schema) {
    schema.required("FlipCard", &sceneViewFlipFLop::FlipCard);
    schema.required("scenes", &sceneViewFlipFLop::scenes);
}

void sceneViewFlipFLop::onStart() {
    hideAll(scenes);
}

void sceneViewFlipFLop::PlayGame(int stt) {
    hideAll(scenes);
    // At size 0 the picture can be shown while the card travels and still be unseen until it
    // grows.
    scenes[stt]->setLocalScale(0);
    FlipCard[stt]->FLipflop();
    // The card is looked at for 2.5 seconds, moves for 1 and the picture grows for 0.5, so the
    // card is home about 4 seconds after the call.
    after(kCardLookSeconds, [this, stt] { bringCardToMiddle(stt); });
}

void sceneViewFlipFLop::bringCardToMiddle(int index) {
    Node& card = FlipCard[index]->node();
    scenes[index]->show();
    // Must be read before the tween, since `growPicture` puts the card back here.
    current = card.localPosition();
    tween::moveRect(card, {}, kCardMoveSeconds).then(this, [this, index] { growPicture(index); });
}

void sceneViewFlipFLop::growPicture(int index) {
    tween::scale(scenes[index], 1, kGrowSeconds).then(this, [this, index] {
        FlipCard[index]->node().setLocalPosition(current);
        FlipCard[index]->reset();
    });
}

ENGINE_COMPONENT(StaticScene, "StaticScene");

void StaticScene::describe(Schema& schema) {
    schema.required("scenes", &StaticScene::scenes);
    schema.required("status", &StaticScene::status);
}

void StaticScene::begin() {
    for (const Ref<Node>& scene : scenes) {
        scene->get<Animator>()->restart(status[0]);
    }
}

void StaticScene::Play(int stt) {
    // Returns the previous question's picture to idle, so that one picture at a time is in the
    // chosen state.
    begin();
    scenes[stt]->get<Animator>()->restart(status[1]);
}

} // namespace lessons
