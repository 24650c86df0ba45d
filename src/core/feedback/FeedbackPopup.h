#pragma once

#include "core/Prelude.h"
#include "core/feedback/motions.h"

namespace lessons {

/// What `CheckAndPopup` and `controlCompoment` share, and what a lesson holds when either will do: a mark that flashes
/// right or wrong, one or two characters whose moods follow the lesson, and their speech bubbles.
///
/// It only animates: it judges nothing and reports nothing. A later call never cancels the pending steps of an earlier
/// one. It also drives the `TimeControl` and the `MoveTweenToPos` of its own node, where there are such.
class FeedbackPopup : public Component {
public:
    static void describe(Schema& schema);

    /// Starts the clock, a second from now.
    void PlayBegin();
    /// Pauses the clock.
    void PlayEnd();

    /// Asks a question: the characters speak and the bubbles pop in turn. Needs a text for each label.
    virtual void PlayGame(const List<std::string>& contents);
    /// Gives the full answer. Needs a text for each label.
    virtual void PlayGameResult(const List<std::string>& contents) = 0;
    /// Acts the dialogue out again, with the texts that the bubbles hold.
    virtual void PlayFinish() = 0;
    /// For a question that is repeated: the speakers start talking, and nothing here stops them.
    void LoopSound();

    void YesPlayEvent();
    virtual void NoPlayEvent();
    /// Sends the right answer of that index to its place.
    virtual void plaPlayMove(int stt);

    /// Clears the mark and calms the characters, before the child answers again.
    void comeBack();
    /// Clears the mark.
    void checkNone();
    /// Sets the characters' mood: "speak", "smile" or "sad". Any other text calms them.
    void checkStatus(const std::string& istatus);

    Ref<Animator> check;   ///< The mark, with the states "none", "yes" and "No".
    Ref<Animator> Speaker; ///< A further figure, which speaks when the question is repeated.
    /// One to three, with the states "none", "speak", "smile" and "sad". The moods move the first two; a third speaks
    /// only when its own bubble is read (`playReadByPopup`).
    List<Ref<Animator>> kids;
    float TimeWait = 2;     ///< Seconds; every step is timed from it.
    List<Ref<Label>> txts;  ///< Label i belongs to bubble i and to character i.
    List<Ref<Node>> popups; ///< The bubbles.
    bool changePos = false; ///< The mark jumps onto the item that the child tapped.

protected:
    /// Clears the mark and has the characters speak: how every prompt opens.
    void beginSpeaking();
    /// Shows the mark in that state for `TimeWait`.
    void flashMark(std::string_view state);
    /// Reads the first label while the second bubble waits, and then pops and reads that one.
    void cueReply(const std::string& reply);
    /// From the start of a prompt to the pop of its second bubble.
    float replySeconds() const;
    /// The steps of `PlayFinish`.
    void popAgain(PopOptions options);

private:
    void onStart() override;

    /// How a character who is alone ends a speech.
    virtual void fallSilent(Animator& kid) = 0;

    void react(std::string_view mark, const std::string& mood);
    void setMoodOfOne(const std::string& mood);
    void setMoodOfTwo(const std::string& mood);
    void playOnBoth(std::string_view state);
};

} // namespace lessons
