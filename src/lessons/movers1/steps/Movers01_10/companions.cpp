/*
 * Runs the speaking figures and the star by scaling or hiding their nodes, with timers for the
 * delayed changes. Play resets both figures and starts the question; check decides whether the
 * answer then comes from a timer or waits for showOK.
 */
#include "lessons/movers1/steps/Movers01_10/companions.h"

#include "core/config.h"
#include "core/feedback/motions.h"

namespace lessons::movers0110 {

namespace {

constexpr float kAnswerAfter = config::CHANGE;
constexpr float kStarSeconds = config::CHANGE;

} // namespace

ENGINE_COMPONENT(controlQuestion, "controlQuestion");
ENGINE_COMPONENT(StarLight, "StarLight");

void controlQuestion::describe(Schema& schema) {
    schema.required("_Question", &controlQuestion::_Question);
    schema.required("_Answer", &controlQuestion::_Answer);
    schema.required("PopupQuestion", &controlQuestion::PopupQuestion);
    schema.required("PopupAnswer", &controlQuestion::PopupAnswer);
    schema.optional("check", &controlQuestion::check);
    schema.operation("showOK", &controlQuestion::showOK);
}

void controlQuestion::onStart() {
    _Question->node().setLocalScale(0);
    _Answer->node().setLocalScale(0);
}

void controlQuestion::Play(const std::string& question, const std::string& answer) {
    PopupQuestion->setText(question);
    PopupAnswer->setText(answer);
    _Question->play("Speak");
    // Shrinks both figures again, since the last question may have left them visible. It must run
    // before pop, or the asking figure would vanish too.
    onStart();
    pop(_Question->node());
    if (!check) {
        after(kAnswerAfter, [this] { speak(_Answer); });
    }
}

void controlQuestion::showOK() {
    if (check) {
        speak(_Answer);
    }
}

void controlQuestion::speak(const Ref<Animator>& figure) {
    figure->play("Speak");
    pop(figure->node());
}

void StarLight::describe(Schema& schema) {
    schema.required("Targets", &StarLight::Targets);
    schema.required("Star", &StarLight::Star);
    schema.operation("MakeEffect", &StarLight::MakeEffect);
}

void StarLight::onStart() {
    Star->hide();
}

// The star is put under its target first, so that the zero local position means the target's own
// origin. stt must be a valid index into Targets.
void StarLight::MakeEffect(int stt) {
    Star->show();
    Star->setParent(Targets[stt]);
    Star->setLocalPosition({});
    after(kStarSeconds, [star = Star] { star->hide(); });
}

} // namespace lessons::movers0110
