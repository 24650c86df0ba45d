#pragma once

#include "templates/tests/moveVideo.h"
#include "vocabulary/video/LessonVideo.h"

namespace lessons {

/// A presenter in a small window, who speaks the instructions, smiles at a right answer and looks sad at a wrong one.
/// It sends "Done" on `EVENTGAME` when a clip starts, and "Finish" on `BALLONSBOOM` when it ends.
class TalkingCharacter : public LessonVideo {
public:
    static void describe(Schema& schema);

    /// Ends the looping for good. "smile" and "sad" select the first clip of their list; then comes `common`.
    void call(std::string word);
    /// Plays that entry of `paths`.
    void Speak(int index);
    /// "speak", "smile" and "sad" play the selected clip, "none" closes the window, and any word is remembered.
    void common(std::string word);
    /// Has the next reactions use other clips.
    void random();
    /// Starts storing the reactions before they are needed.
    Routine DownloadStatus();
    void close();
    void Open();

    std::string subvideo;        ///< Put before every entry.
    List<std::string> paths;     ///< The speech clips.
    List<std::string> pathsmile; ///< The reactions to a right answer.
    List<std::string> pathsads;  ///< The reactions to a wrong one.
    bool isCallFinish = false;   ///< Set, it sends no events.
    Ref<Node> tran;              ///< Kept for the caller.
    bool isStart = true;         ///< Plays its first clip unasked.
    bool isBeginLoop = true;     ///< Loops until the first `call`.
    Ref<moveVideo> movevideo;    ///< A character that fills the screen needs no window.
    std::string StaticVideo;     ///< The last word, from which a lesson tells what the end of a clip means.

protected:
    void onCreate() override;
    void onStart() override;

private:
    virtual void select(const std::string& entry) = 0;
    virtual void playSelected() = 0;
    virtual Routine fetchAhead(std::string entry) = 0;

    void onPlaybackStarted() override;
    void onPlaybackFinished() override;
};

} // namespace lessons
