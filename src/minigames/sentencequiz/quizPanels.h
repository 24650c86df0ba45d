#pragma once

#include "minigames/panels/AnimatedPanel.h"

namespace lessons {

/// The sentence quiz's title, with its start and help buttons.
class StartPanel final : public AnimatedPanel {
public:
    static void describe(Schema& schema);

    void onStartClick();
    void onShowInstruction();
    void onBack();

    Ref<Node> instructionPanel; ///< Hidden until it is asked for.
};

/// The picture of one sentence. Scenes know it as "Lesson1" to "Lesson8", and its node must be named so too: "Lesson1"
/// belongs to the first answer.
class SentencePanel final : public AnimatedPanel {
public:
    void panelDidShow() override;
    void panelDidHide() override;
};

} // namespace lessons
