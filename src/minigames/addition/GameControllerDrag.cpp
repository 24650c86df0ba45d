/*
 * Runs the addition game from its cover to the last digit. `onCreate` notes where tiles and rows
 * belong and moves the rows out of sight; the start button then clears the cover, deals the badges
 * and calls `PlayGame`, which makes a sum and slides it in. Each drop event fills one place, from
 * the units leftwards, and the third calls `CheckTrueFalse`. After a wrong sum its event leads to
 * `resetGameWhenFalse`, which empties `DA` and `checkSttDA` but keeps `tong`.
 */
#include "minigames/addition/GameControllerDrag.h"

#include "core/config.h"
#include "core/sound/SoundManagerHalk.h"
#include "engine/animation/Particles.h"
#include "engine/ui/Outline.h"
#include "minigames/addition/CheckTrueFalse.h"
#include "minigames/addition/ItemDrop.h"
#include "minigames/scenegames/services.h"

namespace lessons::com::zqk::mathG3::G3U01 {

namespace {

enum TemplateNumber { kDigitTemplate = 0, kSlotTemplate = 1, kDropEffectTemplate = 4 };
enum CoverChild { kCoverAnimation = 0, kCoverTitle = 1, kCoverButton = 4 };

constexpr int kTiles = 10;
constexpr int kRows = 5;
constexpr int kDigits = 3;
constexpr int kSmallestAddend = 100;
// Leaves room for the second number: 799 + 100 = 899 is still under `kLargestSum`, so the draw of
// the sum always has a range.
constexpr int kLargestFirstAddend = 799;
constexpr int kLargestSum = 998;

constexpr float kButtonExitHeight = -1000;
constexpr float kCoverExitSeconds = 0.65F;
constexpr float kBeforeRustleSeconds = 0.2F;
constexpr float kCoverAnimationSeconds = 1.667F;

constexpr float kBadgeStepSeconds = 0.2F;
constexpr float kAllBadgesSeconds = kTiles * kBadgeStepSeconds;
constexpr float kBadgeGrowSeconds = 0.35F;
constexpr float kBobHeight = 15;
constexpr float kBobSeconds = 1;

constexpr float kWalkSeconds = 0.45F;
constexpr int kWaves = 3;
constexpr float kRowSeconds = 0.5F;
constexpr std::string_view kRowSound = "(all cho câu) khi các từ trong câu tách ra về hai phía màn hình";

constexpr float kDimRimAlpha = 0.2F;
constexpr float kRimPulseSeconds = 0.3F;
constexpr float kTileSettleSeconds = 0.35F;

void playEffect(std::string_view name) {
    SoundManagerHalk::instance->PlayFxSound(name);
}

// Pointer and outline change together, so the slot that is outlined is also the one that can take
// a tile.
void setSlotOpen(const Node& slot, bool open) {
    slot.get<Image>()->catchesPointer = open;
    slot.get<Outline>()->setEnabled(open);
}

void pulseRim(Ref<Outline> rim) {
    // Swings between the rim's own alpha, read here once, and the dim one.
    tween::value(rim, rim->color.a, kDimRimAlpha, kRimPulseSeconds, [rim](float alpha) { rim->color.a = alpha; })
        .ease(Ease::OutQuad)
        .pingPong()
        .forever();
}

void placeMascot(Node& parent, const Node& place) {
    scenegames::createMascot("Lulo", parent).node().setLocalPosition(place.localPosition());
}

} // namespace

ENGINE_COMPONENT(GameControllerDrag, "GameControllerDrag");
ENGINE_COMPONENT(GameControllerDrag, "com.zqk.mathG3.G3U01.GameControllerDrag");

void GameControllerDrag::describe(Schema& schema) {
    using Self = GameControllerDrag;
    schema.rank(Rank::Controller);
    schema.required("editor", &Self::editor);
    schema.required("PhepTinh", &Self::PhepTinh);
    schema.required("parentSoHang1", &Self::parentSoHang1);
    schema.required("parentSoHang2", &Self::parentSoHang2);
    schema.required("parentTong", &Self::parentTong);
    schema.required("parentItemDrag", &Self::parentItemDrag);
    schema.required("parentItemF", &Self::parentItemF);
    schema.required("checkPoint", &Self::checkPoint);
    schema.required("SplashScene", &Self::SplashScene);
    schema.required("Character", &Self::Character);
    schema.required("pointCharacter_SplashScene", &Self::pointCharacter_SplashScene);
    schema.required("pointCharacter_Main", &Self::pointCharacter_Main);
    schema.required("BangKetQua", &Self::BangKetQua);
    schema.required("dauHoiSprite", &Self::dauHoiSprite);
    schema.required("parentEff", &Self::parentEff);
    schema.operation("onclickStartGame", &Self::onclickStartGame);
}

void GameControllerDrag::onCreate() {
    startEff = create(kDropEffectTemplate, *parentEff);
    for (int digit = 0; digit < kTiles; ++digit) {
        _listParentItemF.emplace_back(parentItemF->child(digit));
        // The child's position stands for its digit: child 7 must be the tile of 7, because homes
        // are later looked up by a tile's `num`.
        oldedPosItem.push_back(parentItemDrag->child(digit).localPosition());
    }
    for (int i = 0; i < kRows; ++i) {
        Node& row = PhepTinh->child(i);
        // The home is noted before the row is moved. Only the height changes, so the row later
        // slides in straight up or down.
        const Vec3 place = oldedPos.emplace_back(row.localPosition());
        row.setLocalPosition({place.x, checkPoint->localPosition().y, place.z});
    }
    placeMascot(*SplashScene, *pointCharacter_SplashScene);
    // The stage has two children already, so the mascot becomes child 2, which `kMascotOnStage`
    // counts on.
    placeMascot(*Character, *pointCharacter_Main);
    instance = this;
}

void GameControllerDrag::onStart() {
    listen(ItemDrop::kDroppedEvent, &GameControllerDrag::onDrop);
    listen(kTryAgainEvent, &GameControllerDrag::resetGameWhenFalse);
}

void GameControllerDrag::onHide() {
    stopListening(ItemDrop::kDroppedEvent, &GameControllerDrag::onDrop);
    stopListening(kTryAgainEvent, &GameControllerDrag::resetGameWhenFalse);
}

Node& GameControllerDrag::create(int templateNumber, Node& parent) const {
    return editor->PrefabSource._prefabSource[templateNumber].instantiate(parent);
}

void GameControllerDrag::onclickStartGame() {
    // The flag is raised before the routine starts, so a second tap while the cover is leaving
    // finds it set.
    if (!std::exchange(opened_, true)) {
        playEffect("click");
        run(_onclickStartGame());
    }
}

Routine GameControllerDrag::_onclickStartGame() {
    SplashScene->child(kCoverAnimation).get<Animator>()->setTrigger("PlayGame");
    tween::moveLocal(SplashScene->child(kCoverTitle), checkPoint->localPosition(), kCoverExitSeconds)
        .ease(Ease::OutQuad);
    tween::moveLocalY(SplashScene->child(kCoverButton), kButtonExitHeight, kCoverExitSeconds).ease(Ease::OutQuad);
    co_await waitSeconds(kBeforeRustleSeconds);

    playEffect("GrassPlanting");
    // Together with the wait above this makes 1.867 seconds, longer than the 0.65 that title and
    // button need, so hiding the cover doesn't cut their exit short.
    co_await waitSeconds(kCoverAnimationSeconds);

    SplashScene->hide();
    co_await animationStartPlayGame();
}

Routine GameControllerDrag::animationStartPlayGame() {
    // Not awaited: the badges are dealt while the mascot walks and waves. Only the wait below
    // holds back the sum.
    dealBadges();
    const Ref<Skeleton> mascot = Character->child(kMascotOnStage).get<Skeleton>();
    tween::moveLocal(mascot->node(), Character->child(0).localPosition(), kWalkSeconds)
        .ease(Ease::OutQuad)
        .then(this, [mascot] { mascot->play("chao", kWaves); });
    playEffect("G2_help02");
    co_await waitSeconds(scenegames::clipOf(scenegames::Effect::Opening).seconds());

    playEffect("ready3");
    mascot->play("stand");
    PlayGame();
}

void GameControllerDrag::dealBadges() {
    for (int digit = 0; digit < kTiles; ++digit) {
        const Ref<Node> badge = _listParentItemF[digit];
        // Badges go one after another: badge 3 leaves at 0.6 seconds and lands at 0.8, and the
        // last lands at 2.
        const float turn = static_cast<float>(digit) * kBadgeStepSeconds;
        tween::moveLocal(badge, oldedPosItem[digit], kBadgeStepSeconds).ease(Ease::InQuad).after(turn).then(this, [] {
            playEffect("ClickPowerUp");
        });

        Node& face = badge->child(0);
        // Faces open in the same order once all badges lie: face 3 starts at 0.6 + 2 = 2.6
        // seconds.
        tween::scale(face, 1, kBadgeGrowSeconds).ease(Ease::InOutQuad).after(turn + kAllBadgesSeconds);
        // All faces start bobbing together at 4 seconds. The last is still growing until 4.15, but
        // one tween works on scale and the other on height.
        tween::moveLocalY(face, face.localPosition().y + kBobHeight, kBobSeconds)
            .ease(Ease::InOutSine)
            .after(2 * kAllBadgesSeconds)
            .pingPong()
            .forever();
    }
}

void GameControllerDrag::PlayGame() {
    // Comes before the slide, so the rows arrive already filled.
    randomPhepTinh();
    for (int i = 0; i < kRows; ++i) {
        tween::moveLocal(PhepTinh->child(i), oldedPos[i], kRowSeconds)
            .ease(Ease::OutQuad)
            .after(static_cast<float>(i) * kRowSeconds)
            .then(this, [] { playEffect(kRowSound); });
    }
}

void GameControllerDrag::randomPhepTinh() {
    const int first = randomInt(kSmallestAddend, kLargestFirstAddend + 1);
    // Drawing the sum, not the second number, keeps all three numbers at three digits, as
    // `kDigits` requires. If the first is 345, the sum lies from 445 to 998, and a sum of 612
    // makes the second 267.
    tong = randomInt(first + kSmallestAddend, kLargestSum + 1);
    const int second = tong - first;

    SinhSoHang(first, *parentSoHang1);
    SinhSoHang(second, *parentSoHang2);
    arrTong = concat(tong);
    SinhTong();
    BangKetQua->child(0).get<Label>()->setText(concat(first, " + ", second, " = ", tong));
}

void GameControllerDrag::SinhSoHang(int number, Node& row) const {
    for (const char digit : concat(number)) {
        // Subtracting '0' turns the character into an index: '7' picks picture 7.
        scenegames::showPicture(create(kDigitTemplate, row), editor->SpriteSource.Number[digit - '0']);
    }
}

void GameControllerDrag::SinhTong() {
    // Slots are added behind what the row holds, so it must be empty, or `onDrop` would find the
    // wrong child. Before a retry `sendDigitsHome` has moved the digits out. Only the length of
    // `arrTong` counts here.
    for (std::size_t place = 0; place < arrTong.size(); ++place) {
        Node& slot = create(kSlotTemplate, *parentTong);
        scenegames::showPicture(slot, dauHoiSprite);
        pulseRim(slot.get<Outline>());
        setSlotOpen(slot, place + 1 == arrTong.size());
    }
}

void GameControllerDrag::onDrop(const Payload& tile) {
    const Ref<Node> digit = tile.node();
    if (!digit) {
        // Leaves before anything is counted, so a drop without a tile uses up no place.
        return;
    }
    playEffect("Drop");
    startEff->setLocalPosition(digit->localPosition());
    startEff->findBelow<Particles>()->play();

    // Counts from the right: with 0, 1 or 2 digits placed, the place is 2, 1 or 0.
    const int place = kDigits - 1 - checkSttDA;
    Node& slot = parentTong->child(place);
    slot.hide(); // It lasts until the frame's end, and a layout would make room for it.
    slot.destroy();
    // Tells `ItemDrag::onDragEnd` that the tile was taken, so it refills the home and doesn't fly
    // the tile back.
    config::onDrop = true;

    // A placed tile can't be picked up again.
    digit->get<Image>()->catchesPointer = false;
    digit->setParent(parentTong);
    // Takes over the slot's index, so the slots to its left keep theirs and `place - 1` still
    // finds the next one.
    digit->setSiblingIndex(place);
    digit->setLocalPosition(slot.localPosition());
    tween::scale(digit, 1, kTileSettleSeconds).ease(Ease::OutQuad);

    // Units come first, so each digit goes in front: dropping 2, 5 and 4 gives "2", "52" and
    // "452". The picture's name must therefore be the digit itself.
    DA.insert(0, digit->get<Image>()->picture.name());
    if (++checkSttDA == kDigits) {
        CheckTrueFalse::instance->CheckKetQua();
    } else {
        // The place to the left opens only now, which keeps the order of units, tens, hundreds.
        setSlotOpen(parentTong->child(place - 1), true);
    }
}

void GameControllerDrag::resetGameWhenFalse(const Payload& /*nothing*/) {
    checkSttDA = 0;
    // Otherwise the new digits would be put in front of the old ones.
    DA.clear();
    SinhTong();
}

} // namespace lessons::com::zqk::mathG3::G3U01
