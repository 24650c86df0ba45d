/*
 * Switches a mascot between idle, happy and sad, using the mood's number as the index of its
 * figure and move.
 */
#include "effects/characters/Moods.h"

#include "effects/characters/Figures.h"

namespace lessons {

ENGINE_COMPONENT(spine, "spine");
ENGINE_COMPONENT(pimzo, "pimzo");

void MoodHolder::describe(Schema& schema) {
    schema.optional("childs", &MoodHolder::childs);
    schema.optional("Delay", &MoodHolder::Delay);
    schema.operation("smile", &MoodHolder::smile);
    schema.operation("sad", &MoodHolder::sad);
    schema.operation("feel", &MoodHolder::feel);
}

void MoodHolder::feelAWhile(Mood mood) {
    feel(mood);
    // Timers are separate: with a delay of 3 s, a sad() that comes 2 s after a smile() is idle
    // again after 1 s.
    after(Delay, [this] { feel(kIdle); });
}

void MoodHolder::showOnlyFigure(int n) {
    for (int i = 0; i < childs.count(); ++i) {
        childs[i]->setShown(i == n);
    }
}

void spine::describe(Schema& schema) {
    MoodHolder::describe(schema);
    schema.optional("scale", &spine::scale);
    schema.optional("STMOVEs", &spine::STMOVEs);
    schema.operation("ShowBone", &spine::ShowBone);
}

void spine::onStart() {
    node().setLocalScale(scale);
    feel(kIdle);
}

void spine::feel(int n) {
    // kSad is the last mood, so this holds only if there is a figure for all three. With fewer,
    // the mood is shown by the move alone, and STMOVEs needs an entry for each mood either way.
    if (childs.hasIndex(kSad)) {
        showOnlyFigure(n);
    }
    ShowBone(STMOVEs[n]);
}

void spine::ShowBone(std::string_view action) {
    showMove(node(), action);
}

void pimzo::feelAWhile(Mood mood) {
    MoodHolder::feelAWhile(mood);
    logDebug(mood == kHappy ? "smile" : "sad");
}

} // namespace lessons
