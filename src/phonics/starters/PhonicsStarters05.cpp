/*
 * Keeps a turn's three written words drifting while the child may answer. The lay-out puts their
 * pictures in `choinTwoTarget`, and `Fly` then starts a new drift whenever one ends, so the motion
 * has no end of its own. `stopBalloons` breaks that chain, either for a right pick or when the
 * misses reach their limit.
 */
#include "phonics/starters/PhonicsStarters05.h"

#include "core/relays/ItemClick.h"

namespace lessons::phonics05 {
namespace {

// Where a balloon drifts: x from -500 to 299, y from -299 to 200, for 2.5 to 5.5 s.
constexpr int kLeft = -500;
constexpr int kWidth = 800;
constexpr int kTop = 200;
constexpr int kHeight = 500;
constexpr float kShortestDrift = 1.5F;

} // namespace

ENGINE_COMPONENT(PhonicsStarters05, "PhonicsStarters05");

PhonicsStarters05::PhonicsStarters05()
    : WrittenWordLesson(
          {.beforeWordLoop = {}, .betweenTurns = {config::Delay}},
          {.pickToWord = {3}, .pickToRetry = {1.5F}, .retryToTurnEnd = {config::CHANGE}, .cueWhileOpen = true}) {}

void PhonicsStarters05::setPosGame() {
    const List<int> words = drawTurnWords();
    if (words.empty()) {
        return;
    }
    const List<int> slots = ShuffleArray::createList(slotsPerRow());
    choinTwoTarget.clear();
    for (int i = 0; i < words.count(); ++i) {
        // The loop runs over the words, not the slots: with two card slots the third card is
        // logged and left where it is, but its picture still joins the balloons.
        if (slots.hasIndex(i)) {
            flyToSlot(card(words[i]), slots[i]);
        } else {
            logError("the scene has no card slot for card ", words[i], ", which stays parked");
        }
        choinTwoTarget.push_back(picture(words[i]));
    }
    for (const Ref<Node>& balloon : choinTwoTarget) {
        Fly(*balloon);
    }
}

void PhonicsStarters05::Fly(Node& flyBalloon) {
    const Vec3 target{static_cast<float>(randomInt(0, kWidth) + kLeft),
                      static_cast<float>(randomInt(1 - kHeight, 1) + kTop), 0};
    const float seconds = static_cast<float>(randomInt(1, 5)) + kShortestDrift;
    tween::moveRect(flyBalloon, target, seconds)
        .ease(Ease::InSine)
        .then(this, [this, balloon = Ref<Node>(flyBalloon), target] {
            balloon->setLocalPosition(target);
            tween::cancel(balloon);
            Fly(*balloon);
        });
}

void PhonicsStarters05::pickRight(Node& item) {
    // This must come before the base call. `stopBalloons` also cancels the kept balloon's tweens,
    // so running it later would cancel the flight to the card that the base starts.
    stopBalloons(&item);
    WrittenWordLesson::pickRight(item);
    showCue(question(), true);
    playCue(question(), "play");
    narrate(wordClip());
}

void PhonicsStarters05::checkFail() {
    if (_countFail >= FAILMAX) {
        stopBalloons();
    }
    WrittenWordLesson::checkFail();
}

void PhonicsStarters05::stopBalloons(const Node* kept) {
    const Vec3 park = itemGame(kParkPoint).localPosition();
    const std::string keptWord = kept ? kept->get<ItemClick>()->id : "";
    for (const Ref<Node>& balloon : choinTwoTarget) {
        tween::cancel(balloon);
        const auto click = balloon->get<ItemClick>();
        // Balloons are told apart by the id of their `ItemClick`, not by node, so one without an
        // `ItemClick` is parked too.
        if (kept && (!click || click->id != keptWord)) {
            balloon->setLocalPosition(park);
        }
    }
    // After the fail limit the list stays filled, and the next lay-out clears it.
    if (kept) {
        choinTwoTarget.clear();
    }
}

} // namespace lessons::phonics05
