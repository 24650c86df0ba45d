/*
 * Plays whack-a-rabbit as a chain in which each rabbit brings the next. PlayGame raises one with a
 * word or a bomb and starts DelayTroiLen, which sinks it and calls PlayGame again. A press ends
 * that wait: whack then goes on to PlayGame after a bomb, or through ClickTrueTho and
 * DelayShowTuVung after a word. The present word is the front of ListNameAnimtion, and it leaves
 * the list only after its card has been shown. No more rabbits come once the list is empty.
 */
#include "minigames/rabbits/DapThoController.h"

#include "engine/input/Collider.h"
#include "minigames/quiz/Utility.h"
#include "minigames/scenegames/services.h"

#include <algorithm>

namespace lessons {

namespace {

// whack tells a bomb by this name, so no word's animation may share it.
constexpr std::string_view kHoldsBomb = "troi_len_bom_normal";
constexpr std::string_view kDucks = "tut_xuong";
constexpr std::string_view kRests = "troi_len_normal";
constexpr std::string_view kIsWhacked = "bi_dap";
constexpr std::string_view kIsBlownUp = "bi_dap_bom";

constexpr int kRabbitInHole = 1;
constexpr float kHeightUp = 80;
constexpr float kHeightDown = -77;

constexpr float kRiseSeconds = 0.45F;
constexpr float kShortestStay = 0.55F;
constexpr float kLongestStay = 1.3F;
constexpr float kDuckSeconds = 0.35F;
constexpr float kDazedSeconds = 1;
constexpr float kSlumpSeconds = 0.75F;

constexpr float kCardGrowSeconds = 0.45F;
constexpr float kCardLingerSeconds = 0.75F;
constexpr float kCardShrinkSeconds = 0.25F;

Tween moveRabbit(Ref<Node> rabbit, float height, float seconds) {
    return tween::moveLocalY(rabbit, height, seconds).ease(Ease::OutQuad);
}

void setWhackable(const Node& rabbit, bool whackable) {
    rabbit.get<CircleCollider>()->setEnabled(whackable);
}

} // namespace

ENGINE_COMPONENT(DapThoController, "DapThoController");
ENGINE_COMPONENT(ClickTho, "ClickTho");

void DapThoController::Animation::describe(Schema& schema) {
    schema.required("name", &Animation::name);
    schema.required("id", &Animation::id);
}

void DapThoController::Sprite::describe(Schema& schema) {
    schema.required("sprite", &Sprite::sprite);
    schema.required("audio", &Sprite::audio);
    schema.required("id", &Sprite::id);
}

void DapThoController::describe(Schema& schema) {
    schema.rank(Rank::Controller);
    schema.required("ParentTho", &DapThoController::ParentTho);
    schema.required("TextMangSong", &DapThoController::TextMangSong);
    schema.required("ShowTuVung", &DapThoController::ShowTuVung);
    schema.required("ListNameAnimtion", &DapThoController::ListNameAnimtion);
    schema.required("ListSpriteTuVung", &DapThoController::ListSpriteTuVung);
    schema.optional("Done", &DapThoController::Done);
    schema.optional("MangSong", &DapThoController::MangSong);
    schema.optional("soundClickTrueTho", &DapThoController::soundClickTrueTho);
    schema.optional("soundClickFalseBoom", &DapThoController::soundClickFalseBoom);
    schema.optional("wellDone", &DapThoController::wellDone);
}

void DapThoController::onStart() {
    ShuffleString(ListNameAnimtion);
    soChildTho = ParentTho->childCount();
    PlayGame();
}

void DapThoController::ShuffleString(List<Animation>& words) {
    Utility::ShuffleList(words);
}

void DapThoController::PlayGame() {
    if (ListNameAnimtion.empty()) {
        if (wellDone) {
            wellDone->show();
        }
        return;
    }
    // An even chance. A word that is missed stays in front and comes again.
    const bool holdsWord = randomInt(0, 2) == 0;
    const Ref<Node> rabbit = ParentTho->child(randomInt(0, soChildTho)).child(kRabbitInHole);
    const float timeOut = randomFloat(kShortestStay, kLongestStay);

    rabbit->get<Skeleton>()->play(holdsWord ? ListNameAnimtion.front().name : kHoldsBomb);
    // A press counts only once the rabbit is up. The stay includes the 0.45 s rise, so 0.55 to 1.3
    // s leave about 0.1 to 0.85 s to whack it.
    moveRabbit(rabbit, kHeightUp, kRiseSeconds).then(this, [rabbit] { setWhackable(*rabbit, true); });
    sinking_ = run(DelayTroiLen(rabbit, timeOut));
}

Routine DapThoController::DelayTroiLen(Ref<Node> rabbit, float timeOut) {
    co_await waitSeconds(timeOut);
    // Off before it sinks, so a late press can't start whack against the sinking move.
    setWhackable(*rabbit, false);
    rabbit->get<Skeleton>()->play(kDucks);
    if (Done) {
        co_return;
    }
    moveRabbit(rabbit, kHeightDown, kDuckSeconds).then(this, [this, rabbit] {
        rabbit->get<Skeleton>()->play(kRests);
        PlayGame();
    });
}

void DapThoController::whack(Node& rabbit) {
    // Otherwise the waiting routine would sink this rabbit too and bring another one beside the
    // one that follows from here.
    stopSinking();
    setWhackable(rabbit, false);

    Skeleton& puppet = *rabbit.get<Skeleton>();
    // The next step comes 1 + 0.75 = 1.75 s after the press.
    const Tween slump = moveRabbit(rabbit, kHeightDown, kSlumpSeconds).after(kDazedSeconds);
    // Read before play replaces the animation, which is the only sign of what the rabbit held.
    if (puppet.animation() == kHoldsBomb) {
        logDebug("BUMM");
        scenegames::say(soundClickFalseBoom);
        loseLife();
        puppet.play(kIsBlownUp, 1);
        slump.then(this, [this] { PlayGame(); });
    } else {
        scenegames::say(soundClickTrueTho);
        puppet.play(kIsWhacked, 1);
        slump.then(this, [this] { ClickTrueTho(); });
    }
}

void DapThoController::loseLife() {
    // A bomb hit without lives leaves the count at 0.
    MangSong = std::max(MangSong - 1, 0);
    TextMangSong->setText(concat(MangSong));
    if (MangSong == 0) {
        logInfo("Game Over");
    }
}

void DapThoController::ClickTrueTho() {
    ShowTuVung->show();
    const auto card = std::ranges::find(ListSpriteTuVung, ListNameAnimtion.front().id, &Sprite::id);
    if (card != ListSpriteTuVung.end()) {
        run(DelayShowTuVung(card->id));
    }
}

Routine DapThoController::DelayShowTuVung(int id) {
    const Ref<Node> card = ShowTuVung->child(0);
    // The id is used as an index, so the card with id 4 must be the fifth in the list.
    const Sprite word = ListSpriteTuVung[id];
    scenegames::showPicture(*card, word.sprite);
    tween::scale(card, 1, kCardGrowSeconds).ease(Ease::OutQuad);
    scenegames::say(word.audio);
    co_await waitSeconds(word.audio.seconds() + kCardLingerSeconds);

    // The next rabbit rises while the card shrinks. Shrinking takes 0.25 s and rising 0.45 s, so
    // the card is hidden before the next press can count.
    tween::scale(card, 0, kCardShrinkSeconds).ease(Ease::OutQuad).then(this, [this] { ShowTuVung->hide(); });
    ListNameAnimtion.removeAt(0);
    PlayGame();
}

} // namespace lessons
