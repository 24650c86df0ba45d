/*
 * Plays the treasure hunt round by round. `LoadWave` deals the answers to the chests and undoes
 * what the last round moved. A dug chest reports through `GameEvent::HitXeng`, and the first right
 * one is kept in `treasure_` and starts a chain of tweens, each step starting the next when it
 * ends, until the word is shown. `DoneShowItem` then pushes the transition, after which the next
 * round is asked for.
 */
#include "minigames/quiz/games/treasure/GameTimKhoBau.h"

#include "engine/animation/Particles.h"
#include "engine/ui/Sprite.h"
#include "minigames/quiz/games/treasure/RuongController.h"

namespace lessons {
namespace {

constexpr int kFarthestChest = 3;
constexpr float kShortestRunSeconds = 2; ///< Each chest further takes a second more.
constexpr float kBesideChest = 1.2F;
constexpr float kStepUp = 1;
constexpr float kMoveSeconds = 0.65F;
constexpr int kSpadefuls = 4;
constexpr float kRisePerSpadeful = 0.15F;
constexpr float kSpadefulSeconds = 0.3F;
constexpr float kLift = 3;
constexpr float kPresentedScale = 4;
constexpr int kPresentedOrder = 5;
constexpr int kSparkleOrder = 10;

} // namespace

ENGINE_COMPONENT(GameTimKhoBau, "GameTimKhoBau");

void GameTimKhoBau::describe(Schema& schema) {
    QuizGame::describe(schema);
    schema.required("ArrRuong", &GameTimKhoBau::ArrRuong);
    schema.required("Pimzo", &GameTimKhoBau::Pimzo);
    schema.required("Rua", &GameTimKhoBau::Rua);
    schema.required("Eff", &GameTimKhoBau::Eff);
}

// The starting places are noted before anything moves, because `LoadWave` returns the pirate and
// the chests to them.
void GameTimKhoBau::setUp() {
    on(GameEvent::HitXeng, &GameTimKhoBau::HitXeng);
    on(GameEvent::DoneShowItem, &GameTimKhoBau::DoneShowItem);
    posStartPimzo = Pimzo->node().position();
    for (const Ref<Node>& chest : ArrRuong) {
        listPosStartRuong.push_back(chest->position());
    }
}

Routine GameTimKhoBau::LoadWave() {
    // Cleared first: this stops the sparkle from following the old chest and lets a right dig
    // count again.
    treasure_ = nullptr;
    Pimzo->node().setPosition(posStartPimzo);
    Pimzo->play("stand_cuop_bien");
    Eff->hide();
    Eff->setLocalScale(1);
    Eff->get<Particles>()->order = 0;

    const List<ItemInfo> answers = items();
    for (int i = 0; i < ArrRuong.count(); ++i) {
        Node& chest = *ArrRuong[i];
        chest.setPosition(listPosStartRuong[i]);
        chest.setLocalScale(1);
        chest.get<Sprite>()->order = 0;
        chest.get<Animator>()->play("Defaut");
        // Chests without an answer are hidden: with 3 answers and 5 chests, those at 3 and 4.
        chest.setShown(answers.hasIndex(i));
        if (answers.hasIndex(i)) {
            chest.child(0).get<Sprite>()->picture = answers[i].SpriteItem;
            // `RuongController::HitXeng` reads this name to tell whether the dig was right.
            chest.setName(answers[i].Value ? RuongController::kTreasureName : RuongController::kDecoyName);
            indexTrue = answers[i].Value ? i : indexTrue;
        }
    }
    // Nothing is awaited here, but this statement is what makes the function a coroutine.
    co_return;
}

void GameTimKhoBau::onLateFrame() {
    if (treasure_) {
        Eff->setPosition(treasure_->position());
    }
}

void GameTimKhoBau::HitXeng(Ref<Node> chest, bool right) {
    if (!right) {
        Rua->play("rua_buon");
    } else if (!treasure_) {
        treasure_ = chest;
        runToTreasure();
    }
}

void GameTimKhoBau::runToTreasure() {
    // Index 0 takes 2 seconds and index 3 takes 5. An index of 4 is cut to 3, so the run ends
    // beside that chest.
    const int goal = std::min(indexTrue, kFarthestChest);
    const float seconds = kShortestRunSeconds + static_cast<float>(goal);
    Pimzo->play("run_daovang");
    tween::moveX(Pimzo->node(), ArrRuong[goal]->position().x - kBesideChest, seconds).then(this, [this] { stepUp(); });
}

void GameTimKhoBau::stepUp() {
    tween::moveY(Pimzo->node(), kStepUp, kMoveSeconds).relative().then(this, [this] { dig(); });
}

void GameTimKhoBau::dig() {
    Pimzo->play("daovang");
    const Tween rise = tween::moveLocalY(treasure_, kRisePerSpadeful, kSpadefulSeconds).relative().ease(Ease::OutQuad);
    // Each repeat goes on from where the last one ended, so four spadefuls raise the chest by 4 *
    // 0.15 = 0.6 in 1.2 seconds.
    rise.incremental().repeat(kSpadefuls).then(this, [this] { liftTreasure(); });
}

void GameTimKhoBau::liftTreasure() {
    Pimzo->play("daovang_vui");
    Eff->show();
    treasure_->get<Animator>()->play("Ruong");
    tween::moveY(treasure_, kLift, kMoveSeconds).relative().ease(Ease::OutQuad).then(this, [this] {
        presentTreasure();
    });
}

void GameTimKhoBau::presentTreasure() {
    SoundExt::PlaySound(SoundController::I->Twinkle);
    // Chests rest at order 0, so 5 brings this one to the front, and the sparkle at 10 lies over
    // it. `LoadWave` sets both back.
    treasure_->get<Sprite>()->order = kPresentedOrder;
    Eff->get<Particles>()->order = kSparkleOrder;
    for (const Ref<Node>& growing : {treasure_, Eff}) {
        tween::scale(growing, kPresentedScale, kMoveSeconds).ease(Ease::OutQuad);
    }
    // Growing and moving to the origin take the same 0.65 seconds, so the word is shown when both
    // are done.
    tween::move(treasure_, {}, kMoveSeconds).ease(Ease::OutQuad).then(this, [this] { showItem(items()[indexTrue]); });
}

} // namespace lessons
