/*
 * Compares the digits placed in the answer row with the sum and plays out the verdict. A right
 * answer runs one routine, with sound, fireworks, board and mascot. A wrong one runs two side by
 * side: the mascot's reaction in the rain, and `DelaySai`, which clears the row and then
 * dispatches the event on which `GameControllerDrag` lays out new slots.
 */
#include "minigames/addition/CheckTrueFalse.h"

#include "core/sound/SoundManagerHalk.h"
#include "engine/animation/Particles.h"
#include "engine/animation/Skeleton.h"
#include "minigames/addition/GameControllerDrag.h"
#include "minigames/addition/ItemDrag.h"

namespace lessons::com::zqk::mathG3::G3U01 {

namespace {

// In the order of the children of `TrueFalse`.
enum Mark { kRightMark, kWrongMark };

constexpr int kPlaysOfMove = 2;
constexpr float kBoardHeight = 183;
constexpr float kBoardSeconds = 0.7F;
constexpr float kWrongSumStaysSeconds = 2;
constexpr float kDigitsFlySeconds = 0.75F;
// Longer than the digits' flight, so they have been home for half a second when the new slots
// appear.
constexpr float kRowEmptySeconds = 1.25F;

void setPlaying(Node& effect, bool playing) {
    for (const Ref<Particles>& particles : effect.findAllBelow<Particles>()) {
        if (playing) {
            particles->play();
        } else {
            particles->stop();
        }
    }
}

} // namespace

ENGINE_COMPONENT(CheckTrueFalse, "CheckTrueFalse");
ENGINE_COMPONENT(CheckTrueFalse, "com.zqk.mathG3.G3U01.CheckTrueFalse");

void CheckTrueFalse::describe(Schema& schema) {
    schema.required("TrueFalse", &CheckTrueFalse::TrueFalse);
    schema.required("Character", &CheckTrueFalse::Character);
}

void CheckTrueFalse::onCreate() {
    instance = this;
    rainEff = packaged::findTemplate("DropRain").instantiate();
    fireworkEff = packaged::findTemplate("Firework").instantiate();
}

void CheckTrueFalse::CheckKetQua() {
    // A quick child answers again before the mascot has got over the last try.
    reaction_.stop();
    // A reaction stopped halfway never reaches its own line that ends the rain, so it is ended
    // here.
    setPlaying(*rainEff, false);

    const GameControllerDrag& game = *GameControllerDrag::instance;
    // `DA` has the highest place first, so "452" reads as 452.
    if (parseInt(game.DA) == game.tong) {
        reaction_ = run(CharacterDung());
        TrueFalse->child(kRightMark).show();
    } else {
        reaction_ = run(CharacterSai());
        TrueFalse->child(kWrongMark).show();
        // Not kept in `reaction_`, so stopping the mascot's reaction can't leave the wrong digits
        // in the row.
        run(DelaySai());
    }
}

Routine CheckTrueFalse::CharacterDung() {
    SoundManagerHalk::instance->PlayFxSound("victory_1");
    setPlaying(*fireworkEff, true);
    tween::moveLocalY(GameControllerDrag::instance->BangKetQua, kBoardHeight, kBoardSeconds).ease(Ease::OutQuad);
    co_await act("right_nhaylen");
}

Routine CheckTrueFalse::CharacterSai() {
    SoundManagerHalk::instance->PlayFxSound("fail");
    setPlaying(*rainEff, true);
    co_await act("buon");
    setPlaying(*rainEff, false);
}

// The name comes by value because the routine still needs it after it has been suspended.
Routine CheckTrueFalse::act(std::string move) const {
    const Ref<Skeleton> mascot = Character->child(GameControllerDrag::kMascotOnStage).get<Skeleton>();
    mascot->play(move, kPlaysOfMove);
    // Also ends when another animation has taken over, or the wait would last as long as that one
    // plays.
    co_await waitUntil([mascot, move] { return !mascot->isPlaying() || mascot->animation() != move; });
    mascot->play("stand", kPlaysOfMove);
}

Routine CheckTrueFalse::DelaySai() {
    co_await waitSeconds(kWrongSumStaysSeconds);
    sendDigitsHome();
    co_await waitSeconds(kRowEmptySeconds);
    dispatch(GameControllerDrag::kTryAgainEvent);
    TrueFalse->child(kWrongMark).hide();
}

void CheckTrueFalse::sendDigitsHome() {
    const GameControllerDrag& game = *GameControllerDrag::instance;
    for (const Ref<Node>& tile : game.parentTong->children()) {
        // The homes are local to `parentItemDrag`, so the tile must change parents before it
        // flies.
        tile->setParent(game.parentItemDrag);
        // A tile with `num` 7 goes to home 7. It is destroyed on landing because
        // `ItemDrag::refillHome` has already put a copy there.
        tween::moveLocal(tile, game.oldedPosItem[tile->get<ItemDrag>()->num], kDigitsFlySeconds)
            .ease(Ease::OutQuad)
            .then(this, [tile] { tile->destroy(); });
    }
}

} // namespace lessons::com::zqk::mathG3::G3U01
