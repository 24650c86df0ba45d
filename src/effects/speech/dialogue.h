#pragma once

#include "core/Prelude.h"

namespace lessons {

/// One speaker of a dialogue, with a bubble that fades in. Every mood ends `TIMEDELAY` after it was asked for, whatever
/// the speaker is doing by then.
class Speak final : public Component {
public:
    static void describe(Schema& schema);

    void SpeakContent(const std::string& str);
    /// Also hides the bubble, and stops it fading in.
    void Smile();
    void Sad();
    void Normal();
    /// `Normal`, with the bubble hidden and no longer fading in.
    void noneSpeak();

    Ref<Animator> anim; ///< With the states "none", "speak", "smile" and "sad".
    Ref<Node> popup;    ///< The bubble. To fade its text too, make it a canvas group around picture and label.
    Ref<Label> textContent;
    float TIMEDELAY = 3;    ///< Seconds.
    bool showPopup = false; ///< Scenes may set it; it has no effect.

private:
    void playForAWhile(std::string_view state);
    void hideBubble();

    Tween bubbleFade_; ///< The bubble's fade in, while it lasts.
};

/// The two speakers of a dialogue.
class ShowPopUp final : public Component {
public:
    static void describe(Schema& schema);

    /// For a `check` of 0 the first speaker says `str`; otherwise the second says `str2`. Needs exactly two speakers.
    void PlayGame(int check, const std::string& str, const std::string& str2);
    void Normal();
    void Smile();
    void Sad();

    List<Ref<Speak>> speaks;
    List<bool> checks; ///< Scenes may set it; it has no effect.
    int isCheck = -1;  ///< The last `check`.

private:
    void onEverySpeaker(void (Speak::*operation)());
};

} // namespace lessons
