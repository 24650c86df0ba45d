/*
 * Holds the lesson's smaller parts, which talk to Pre14 through its static fields and the event
 * bus. An animal checks `Pre14::ilock`, writes its name to `Pre14::nameAminal` and then triggers
 * an event, whose handler in Pre14 reads the name back. The intro's buttons trigger the start and
 * replay events in the same way, and the arrow bounces by itself once it starts.
 */
#include "lessons/prestarters/older/pre14/companions.h"

#include "core/BrigeTween.h"
#include "core/events/EventManager.h"
#include "lessons/prestarters/older/pre14/Pre14.h"

namespace lessons::pre14 {

ENGINE_COMPONENT(BabyStatic, "com.zqk.kidgame.pre.pre14.BabyStatic");
ENGINE_COMPONENT(SoundManagerPre14, "SoundManagerPre14");
ENGINE_COMPONENT(IntroPre14, "IntroPre14");
ENGINE_COMPONENT(Pre14Click, "Pre14Click");
ENGINE_COMPONENT(controlArrowPre14, "controlArrowPre14");

void BabyStatic::describe(Schema& schema) {
    MoodStates::describe(schema);
    schema.operation("speak", &BabyStatic::speak);
}

void SoundManagerPre14::describe(Schema& schema) {
    ThreeSourceSound::describe(schema);
    // This lesson's names for the two "off" faces.
    schema.operation("SoundBGOff", &SoundManagerPre14::SoudBGOff);
    schema.operation("SoudAllOff", &SoundManagerPre14::SoundAllOff);
    schema.operation("soundRollOver", &SoundManagerPre14::soundRollOver);
}

void IntroPre14::describe(Schema& schema) {
    describeWith(schema, "popupIntro");
    schema.operation("OpenIntro", &IntroPre14::OpenIntro);
    schema.operation("closeIntro", &IntroPre14::closeIntro);
    schema.operation("StartGame", &IntroPre14::StartGame);
    schema.operation("ReplayGame", &IntroPre14::ReplayGame);
}

void IntroPre14::StartGame() {
    EventManager::TriggerEvent(Pre14::STARTGAME);
}

void IntroPre14::ReplayGame() {
    EventManager::TriggerEvent(Pre14::REPLAYGAME);
}

// Keeps the x scale alone, so hovering treats the animal as evenly scaled.
void Pre14Click::onCreate() {
    vScale = node().localScale().x;
}

void Pre14Click::onPointerEnter(const Pointer& /*pointer*/) {
    if (Pre14::ilock) {
        return;
    }
    const std::string& name = node().name();
    // Nodes with these two names grow under the pointer like the others, but they are not voiced
    // and leave `nameAminal` as it was.
    if (name != "motor" && name != "Parrot") {
        Pre14::nameAminal = name;
        EventManager::TriggerEvent("readSoundWhenOver");
    }
    tween::scale(node(), kGrowth * vScale, kSeconds);
}

void Pre14Click::onPointerExit(const Pointer& /*pointer*/) {
    if (!Pre14::ilock) {
        tween::scale(node(), vScale, kSeconds);
    }
}

void Pre14Click::onTap(const Pointer& /*pointer*/) {
    logInfo(node().name());
    if (Pre14::ilock) {
        return;
    }
    logInfo("click Point:", node().name());
    // Written before the trigger, because clickAminals takes the id from here.
    Pre14::nameAminal = node().name();
    EventManager::TriggerEvent(Pre14::CLICKAMINALS);
}

void controlArrowPre14::describe(Schema& schema) {
    schema.operation("moveLoop", &controlArrowPre14::moveLoop);
}

// The resting place is read at the call, so the arrow has to be in position by then. It is set 5
// units lower and moved back up: a rest at y 100 starts from 95.
void controlArrowPre14::moveLoop() {
    const Vec3 rest = node().position();
    node().setPosition(rest - Vec3{0, kDrop, 0});
    BrigeTween::moveLoop(node(), rest, 1, kBounces);
}

} // namespace lessons::pre14
