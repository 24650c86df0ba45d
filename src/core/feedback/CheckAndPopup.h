#pragma once

#include "core/feedback/FeedbackPopup.h"

namespace lessons {

/// The feedback of most lessons: up to three bubbles, which can also be filled one at a time as the answer unfolds.
class CheckAndPopup final : public FeedbackPopup {
public:
    static void describe(Schema& schema);

    void PlayGame(const List<std::string>& contents) override;
    /// Reads the texts in turn and leaves the bubbles as they are.
    void PlayGameResult(const List<std::string>& contents) override;
    void PlayFinish() override;
    /// Also drives a `ShowTweenPopup` on the same node.
    void plaPlayMove(int stt) override;

    /// Shows the first bubble at full size and reads it.
    void PlayByStyle(const List<std::string>& contents);
    /// Reads the second text.
    void PlayWhenYes(const List<std::string>& contents);
    /// Reads the third text and flashes the mark for "right".
    void PlayWhenEnd(const List<std::string>& contents);
    /// Reads text `stt` while its character speaks.
    void playReadByPopup(const List<std::string>& contents, int stt);
    /// The same, but the character stays still when its label has no `readContentGame`.
    void playReadByPopupAndAnim(const List<std::string>& contents, int stt);
    /// Makes label `stt` blink.
    void PlayAlpha(int stt);

    /// Flies `begin` into the third bubble and hides it there. That entry of `popups` may be empty: nothing happens.
    void MoveToPopup(Ref<Node> begin);
    void BeginMoveToPopup(Ref<Node> begin, int sttPopup);
    /// Shrinks the first bubble to nothing.
    void ReturnNone();

    int type = 0;  ///< Any other value switches `PlayWhenYes` and `PlayWhenEnd` off.
    int Style = 0; ///< Any other value switches `PlayByStyle` off.

private:
    void fallSilent(Animator& kid) override;
    void speakBriefly(int kid);
};

} // namespace lessons
