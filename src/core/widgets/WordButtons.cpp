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

void WordButtons::makeButtons(float scale) {
    ballSaves.clear();
    for (const std::string& word : words) {
        Node& button = ball->clone(gameplay);
        button.hide();
        button.setName(lowerCase(word));
        button.setLocalScale(scale);
        button.child(0).get<Label>()->setText(word);
        ballSaves.push_back(button);
    }
}

} // namespace lessons
