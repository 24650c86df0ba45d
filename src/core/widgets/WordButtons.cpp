/*
 * Clones the template once per word and keeps the clones in `ballSaves`, which the other
 * operations walk. makeButtons() builds on makeBlankButtons(), which sets the count, scale and
 * hidden state, and then fills in names and texts.
 */
#include "core/widgets/WordButtons.h"

#include "core/nodeLists.h"

namespace lessons {

void WordButtons::describe(Schema& schema) {
    schema.optional("words", &WordButtons::words);
    schema.required("ball", &WordButtons::ball);
    schema.required("gameplay", &WordButtons::gameplay);
}

void WordButtons::Destroy() {
    for (const Ref<Node>& button : ballSaves) {
        if (button) {
            button->destroy();
        }
    }
}

void WordButtons::DeActiveBallons() {
    hideAll(ballSaves);
}

void WordButtons::makeButtons(float scale, bool namesAfterWords) {
    makeBlankButtons(words.count(), scale);
    for (int i = 0; i < words.count(); ++i) {
        if (namesAfterWords) {
            ballSaves[i]->setName(lowerCase(words[i]));
        }
        // The list was rebuilt with one clone per word, so index i means the same word in both
        // lists.
        ballSaves[i]->child(0).get<Label>()->setText(words[i]);
    }
}

void WordButtons::makeBlankButtons(int count, float scale) {
    // Drops the references without destroying the nodes; call Destroy() first if the old buttons
    // should go.
    ballSaves.clear();
    for (int i = 0; i < count; ++i) {
        Node& button = ball->clone(gameplay);
        button.hide();
        button.setLocalScale(scale);
        ballSaves.push_back(button);
    }
}

} // namespace lessons
