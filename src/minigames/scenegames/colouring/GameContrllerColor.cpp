/*
 * Plays a colouring game in turns, one animal at a time. The opening drops the animals into place,
 * then PlayGame asks for a colour and onColour judges the tapped button. A right answer enlarges
 * the animal and lets onFrame lay dabs of paint until onDone fills it in and passes the turn on.
 * Two flags steer this: isAsking_ admits an answer, and isPlaying marks the painting phase. The
 * turn counter leads through sttPlayGame to the animal, and the animal's index leads to its home,
 * its pictures and its colour.
 */
#include "minigames/scenegames/colouring/GameContrllerColor.h"

#include "core/ShuffleArray.h"
#include "core/sound/SoundManagerHalk.h"
#include "effects/pointer/InteractiveItem.h"
#include "engine/animation/AuthoredTween.h"
#include "engine/scene/Scenes.h"
#include "minigames/quiz/Utility.h"

namespace lessons::com::zqk::GameColor {

using namespace scenegames;

namespace {

constexpr int kPaintLayer = 0;
constexpr int kLines = 1;
constexpr float kLandingSeconds = 0.35F;
constexpr float kRowSeconds = 1;
constexpr float kCoverFadeSeconds = 3;
constexpr float kStartShrinkSeconds = 0.2F;
constexpr float kCallInterval = 3;
constexpr float kComplaintSeconds = 1;
constexpr float kThanksSeconds = 0.5F;
constexpr float kPaintingScale = 2;
constexpr float kZoomSeconds = 0.65F;
constexpr Vec3 kEndBubblePlace{0, 100, 0};
constexpr float kBowScale = 1.5F;
constexpr float kBowSeconds = 0.5F;

// Matches the node's name exactly. Another name gives an empty Sound, which PlayGame tests, so
// that animal asks without a call.
Sound callOf(std::string_view animal) {
    static constexpr std::pair<std::string_view, Effect> kCalls[] = {
        {"Panther", Effect::PantherCall}, {"Goat", Effect::GoatCall}, {"Elephant", Effect::ElephantCall}};
    for (const auto& [name, effect] : kCalls) {
        if (name == animal) {
            return clipOf(effect);
        }
    }
    return {};
}

} // namespace

ENGINE_COMPONENT(GameContrllerColor, "com.zqk.GameColor.GameContrllerColor");

void GameContrllerColor::describe(Schema& schema) {
    using Self = GameContrllerColor;
    schema.rank(Rank::Controller);
    schema.required("editor", &Self::editor);
    schema.required("arrayAnimal", &Self::arrayAnimal);
    schema.required("Line", &Self::Line);
    schema.required("ToolTip", &Self::ToolTip);
    schema.required("SplashScene", &Self::SplashScene);
    schema.required("CheckPointAnimal", &Self::CheckPointAnimal);
    schema.required("CheckPointLine", &Self::CheckPointLine);
    schema.required("Linetranform", &Self::Linetranform);
    schema.required("btnStart", &Self::btnStart);
    schema.required("btnDone", &Self::btnDone);
    schema.operation("onclickStartGame", &Self::onclickStartGame);
}

void GameContrllerColor::onStart() {
    uiCamera = scenes().find<Camera>();
    dot = packaged::findTemplate("DotPrefab");
    SplashScene->show();

    const List<Color>& colours = editor->ColorSource.Color;
    // Button and colour are paired by index here, before the shuffle. Afterwards the name alone
    // links an entry of lstColor to its button, since lstBtn keeps the row's order. There must be
    // at least as many colours as animals, because wanted() looks up a colour by animal index.
    for (int i = 0; i < colours.count(); ++i) {
        lstColor.push_back({Line->child(i).name(), colours[i]});
        lstBtn.push_back(Line->child(i).get<Button>());
    }
    ShuffleListColor();

    for (const Ref<Node>& waiting : arrayAnimal) {
        // The home is stored before the animal is moved to its waiting height. SplashGame,
        // PlayGame and onDone all rely on it.
        const Vec3 home = waiting->localPosition();
        oldedPosAnimal.push_back(home);
        waiting->setLocalPosition({home.x, CheckPointAnimal->localPosition().y, home.z});
    }
    sttPlayGame = ShuffleArray::Shuffle(ShuffleArray::createNone(arrayAnimal.count()));
    btnDone->tapped.connect(this, [this] { onDone(); });
}

void GameContrllerColor::ShuffleListColor() {
    Utility::ShuffleList(lstColor);
}

void GameContrllerColor::onclickStartGame() {
    if (!std::exchange(hasOpened_, true)) {
        SplashGame();
    }
}

// The animals land one after another: with five of them the drops start at 0, 0.35, 0.7, 1.05 and
// 1.4 seconds. The delay then stands at 1.75, when the cover is hidden and the first turn begins.
void GameContrllerColor::SplashGame() {
    play(Effect::Press);
    float delay = 0;
    for (int i = 0; i < arrayAnimal.count(); ++i) {
        tween::moveLocalY(arrayAnimal[i], oldedPosAnimal[i].y, kLandingSeconds).after(delay).then(this, [] {
            play(Effect::Landing);
        });
        delay += kLandingSeconds;
    }
    tween::moveLocalY(Linetranform, CheckPointLine->localPosition().y, kRowSeconds);
    tween::fade(SplashScene, 0, kCoverFadeSeconds);
    btnStart->get<AuthoredMotion>()->stop();
    tween::scale(btnStart, 0, kStartShrinkSeconds);
    after(delay, [this] {
        SplashScene->hide();
        PlayGame();
    });
}

// Expects isPlaying to be false, as it is at the start and after onDone; otherwise the call's
// routine would end before its first sound.
void GameContrllerColor::PlayGame() {
    isAsking_ = true;
    askForColour();
    const Vec3 home = oldedPosAnimal[animalIndex()];
    // Raises the bubble above the animal's home by the full height of its picture.
    ToolTip->setLocalPosition({home.x, home.y + animal().get<Image>()->picture.size().y, 0});
    ToolTip->show();
    if (const Sound call = callOf(animal().name())) {
        cortinDelay = run(DelaySound(call));
    }
    addListen();
}

// Repeats the call at intervals of three seconds while the animal waits for its colour. onColour
// both sets the flag that ends the loop and stops the routine, so it need not wait out the
// interval.
Routine GameContrllerColor::DelaySound(Sound call) {
    while (!isPlaying) {
        SoundManagerHalk::instance->musicSource->playClip(call);
        co_await waitSeconds(kCallInterval);
    }
}

void GameContrllerColor::addListen() {
    for (const Ref<Button>& button : lstBtn) {
        whenTapped(button->node(), *this, [this, button] { onColour(button->node()); });
    }
}

void GameContrllerColor::askForColour() {
    showLines(editor->SpriteSource.SplashScene);
    tell("Paint me " + wanted().name);
}

void GameContrllerColor::onColour(const Node& button) {
    play(Effect::Press);
    if (!isAsking_) {
        return;
    }
    // Drops the timer of an earlier wrong answer. Without this, a wrong tap at 0 seconds and a
    // right one at 0.6 would let the question replace the thanks at 1 second.
    askAgain_.cancel();
    if (button.name() != wanted().name) {
        play(Effect::WrongColour);
        play(Effect::Tap);
        showLines(editor->SpriteSource.GameOver);
        tell("No, not this color");
        askAgain_ = after(kComplaintSeconds, [this] { askForColour(); });
        return;
    }
    // Further taps on colours now give just the press sound, until the next PlayGame.
    isAsking_ = false;
    isPlaying = true;
    cortinDelay.stop();
    play(Effect::RightColour);
    tell("Awesome. Thanks");
    showLines(editor->SpriteSource.InGame);
    after(kThanksSeconds, [this] { enlargeAnimal(); });
}

void GameContrllerColor::enlargeAnimal() {
    ToolTip->hide();
    showOthers(false);
    // The animal goes to its parent's origin while it doubles in size. Done appears when the zoom
    // has ended, so onDone does not start its way back in the middle of it.
    tween::moveLocal(animal(), {}, kZoomSeconds);
    tween::scale(animal(), kPaintingScale, kZoomSeconds).then(this, [this] { btnDone->node().show(); });
}

void GameContrllerColor::onFrame() {
    if (!isPlaying || !input::isPointerDown() || !InteractiveItem::onEnter) {
        return;
    }
    const Vec3 point = uiCamera->screenToWorld(input::pointer().position);
    // Adds a dab for each frame in which the pointer is held and the flag is set. As a child of
    // the paint layer it grows and moves with the animal, and it goes when onDone destroys that
    // layer.
    Node& dab = dot.instantiate(animal().child(kPaintLayer));
    dab.setPosition({point.x, point.y, 0});
    dab.setLocalScale(1);
    dab.get<Image>()->color = wanted().color;
}

void GameContrllerColor::onDone() {
    // Clearing the flag first ends the painting and makes a second tap on Done harmless while the
    // animal travels home.
    if (!std::exchange(isPlaying, false)) {
        return;
    }
    play(Effect::Press);
    // With child 0 gone, child indices no longer fit kLines. That is fine here because the
    // animal's turn is over and showLines is not used on it again.
    animal().child(kPaintLayer).destroy();
    animal().get<Image>()->color = wanted().color;
    tween::scale(animal(), 1, kZoomSeconds);
    tween::moveLocal(animal(), oldedPosAnimal[animalIndex()], kZoomSeconds).then(this, [this] {
        btnDone->node().hide();
        // Must run before the turn advances: showOthers reads animalIndex(), which has no valid
        // turn after the last animal.
        showOthers(true);
        CheckDoneAndPlayGame();
    });
}

// After the last turn checkPlayGame equals the number of animals, so EndGame must not use animal()
// or wanted(). Both flags are false by then, which keeps onColour and onFrame away from them too.
void GameContrllerColor::CheckDoneAndPlayGame() {
    if (++checkPlayGame < arrayAnimal.count()) {
        PlayGame();
    } else {
        EndGame();
    }
}

void GameContrllerColor::EndGame() {
    play(Effect::Fanfare);
    play(Effect::Applause);
    ToolTip->setLocalPosition(kEndBubblePlace);
    tell("The End");
    ToolTip->show();
    for (int i = 0; i < arrayAnimal.count(); ++i) {
        // Each bow takes two plays of 0.5 seconds, out and back, and the next animal starts as the
        // one before turns back. With five animals the last starts at 2 seconds and ends at 3.
        tween::scale(arrayAnimal[i], arrayAnimal[i]->localScale() * kBowScale, kBowSeconds)
            .ease(Ease::InBounce)
            .pingPong()
            .repeat(2)
            .after(static_cast<float>(i) * kBowSeconds);
    }
}

void GameContrllerColor::showLines(const List<Picture>& pictures) const {
    // The list is read by animal index, not by turn, so each of the editor's lists needs its
    // pictures in the order of arrayAnimal.
    animal().child(kLines).get<Image>()->picture = pictures[animalIndex()];
}

void GameContrllerColor::showOthers(bool shown) const {
    for (int i = 0; i < arrayAnimal.count(); ++i) {
        if (i != animalIndex()) {
            arrayAnimal[i]->setShown(shown);
        }
    }
}

void GameContrllerColor::tell(std::string text) const {
    ToolTip->child(0).get<Label>()->setText(std::move(text));
}

} // namespace lessons::com::zqk::GameColor
