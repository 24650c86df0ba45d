#pragma once

#include "core/feedback/FeedbackPopup.h"

namespace lessons {

/// The feedback of the dialogue and yes/no lessons, and of the result boards: a question bubble and an answer bubble.
class controlCompoment final : public FeedbackPopup {
public:
    /// Hides the question's bubble and pops the answer's.
    void PlayGameResult(const List<std::string>& contents) override;
    void PlayFinish() override;
    /// Also tells the `MoveTweenToPos` of the same node.
    void NoPlayEvent() override;

private:
    void fallSilent(Animator& kid) override;
};

} // namespace lessons
