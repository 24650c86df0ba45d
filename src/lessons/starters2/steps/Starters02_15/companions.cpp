/*
 * Two helpers of one step. `SpeakControl::showAdminal` clears the previous animal, shows the one
 * for the given question and lights the star for a moment, while `PlayEndSpeak` draws a mood that
 * settles both the line and the twin's face. `DropToCart` keeps each picture hidden at home until
 * `Move` takes it to the cart, pops it there and hands it to `rideBack`. `Move` needs `onStart` to
 * have run, since the homes are measured there.
 */
#include "lessons/starters2/steps/Starters02_15/companions.h"

#include "core/BrigeTween.h"
#include "core/config.h"
#include "core/feedback/motions.h"
#include "core/nodeLists.h"
#include "engine/input/Input.h"

namespace lessons::starters0215 {

namespace {

constexpr float kDropHeight = 130;
constexpr float kStarSeconds = 2;
constexpr float kFaceAfter = 2;
// Runs from the same moment as `kFaceAfter` and must stay the larger: the face comes at 2 seconds
// and is put away at 4.
constexpr float kCalmAfter = 4;
constexpr int kHappyDraw = 2; ///< Of a draw from 1 to 3.
constexpr float kSwellSeconds = 0.3F;
constexpr int kSwells = 3;
constexpr float kSettleSeconds = 0.6F;
constexpr float kSettleDelay = 1;
constexpr float kRideSeconds = 1;

} // namespace

ENGINE_COMPONENT(SpeakControl, "Starters02_15.SpeakControl");
ENGINE_COMPONENT(DropToCart, "DropToCart");

void SpeakControl::describe(Schema& schema) {
    SpeakingWindowFigure::describe(schema);
    schema.optional("adminalShow", &SpeakControl::adminalShow);
    schema.optional("star", &SpeakControl::star);
    schema.optional("wordContents", &SpeakControl::wordContents);
    schema.optional("txtPop", &SpeakControl::txtPop);
    schema.optional("_soundManager", &SpeakControl::_soundManager);
    schema.optional("isPos", &SpeakControl::isPos);
}

void SpeakControl::onCreate() {
    // Taken before any drop, because an animal that is still falling would give a wrong home.
    homes_ = localPositionsOf(adminalShow);
}

void SpeakControl::Normal() {
    SpeakingWindowFigure::Normal();
    hide();
    if (star) {
        star->node().hide();
    }
}

void SpeakControl::hide() {
    if (adminalShow.count() >= 2) {
        hideAll(adminalShow);
    }
}

void SpeakControl::showAdminal(int i) {
    hide();
    // A scene with fewer animals than questions shows none for the others.
    if (i < adminalShow.count()) {
        const Ref<Node> animal = adminalShow[i];
        animal->show();
        if (isPos) {
            // Lifted from the stored home, not from where the animal is now, so repeated calls
            // don't carry it higher and higher.
            animal->setLocalPosition(homes_[i] + Vec3{0, kDropHeight, 0});
            tween::moveRect(animal, homes_[i], config::MOVE).ease(BrigeTween::ProTween);
        }
    }
    if (star) {
        const Ref<Node> shine = star->node();
        shine->show();
        after(kStarSeconds, [shine] { shine->hide(); });
    }
}

void SpeakControl::PlayEndSpeak(int i) {
    speakAtEnd();
    if (randomInt(1, 4) == kHappyDraw) {
        say(i, "smile");
    } else {
        say(i + wordContents.count() / 2, "sad");
    }
    performAfter("Normal", kCalmAfter);
}

void SpeakControl::say(int line, std::string_view face) {
    if (line < wordContents.count()) {
        if (txtPop) {
            txtPop->setText(wordContents[line]);
        }
        if (_soundManager) {
            _soundManager->SoundContentEnd(line);
        }
    }
    // Outside the check above, so the face changes even when the card has no line. The mood is
    // copied into a string because it is read only after the delay.
    if (babyEnd) {
        after(kFaceAfter, [end = babyEnd, mood = std::string(face)] { end->play(mood); });
    }
}

void DropToCart::describe(Schema& schema) {
    schema.required("Fruits", &DropToCart::Fruits);
    schema.optional("beginPos", &DropToCart::beginPos);
    schema.required("view", &DropToCart::view);
    schema.required("pos", &DropToCart::pos);
    schema.optional("camera", &DropToCart::camera);
    schema.optional("Scale", &DropToCart::Scale);
}

void DropToCart::onStart() {
    // Values given by the scene are dropped, so that each index matches the same index in
    // `Fruits`.
    beginPos.clear();
    for (const Ref<Node>& picture : Fruits) {
        beginPos.push_back(picture->position());
    }
    hideAll(Fruits);
    view->hide();
}

Vec3 DropToCart::pointerInWorld(const Node& picture) const {
    const Vec2 screen = input::pointer().position;
    const Vec3 world = camera ? camera->screenToWorld(screen) : screenToWorld(picture, screen);
    // The picture keeps its own depth; only x and y follow the pointer.
    return {world.x, world.y, picture.position().z};
}

void DropToCart::Move(int stt, bool check) {
    view->hide();
    const Ref<Node> picture = Fruits[stt];
    picture->show();
    // When it starts at the cart the flight covers no distance, but still takes `config::MOVE`
    // seconds before the pop.
    picture->setPosition(check ? pointerInWorld(*picture) : pos[0]->position());
    const Vec3 home = beginPos[stt];
    tween::move(picture, pos[0]->position(), config::MOVE).ease(Ease::OutQuad).then(this, [this, picture, home] {
        view->show();
        tween::scale(picture, Scale, kSwellSeconds).ease(Ease::OutBack).repeat(kSwells);
        // Waits until the swells are over, 3 x 0.3 = 0.9 seconds, so that two tweens don't pull at
        // the scale together. The ride home starts at 1 + 0.6 = 1.6 seconds.
        tween::scale(picture, 1, kSettleSeconds)
            .ease(Ease::OutBack)
            .after(kSettleDelay)
            .then(this, [this, picture, home] { rideBack(picture, home); });
    });
}

void DropToCart::rideBack(Ref<Node> picture, Vec3 home) {
    // The bends go in the order of the ride, so `pos[2]`, the one near the cart, comes before
    // `pos[1]`.
    rideCurve(picture, pos[2]->position(), pos[1]->position(), home, kRideSeconds)
        .ease(Ease::OutQuad)
        .then(this, [this, picture] {
            // It rides turned along its way, and settles upright at home.
            picture->setLocalRotation({});
            view->hide();
        });
}

} // namespace lessons::starters0215
