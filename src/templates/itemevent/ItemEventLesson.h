#pragma once

#include "core/Prelude.h"
#include "core/config.h"
#include "core/data/DataEditorMore.h"
#include "core/events/LearnEvent.h"
#include "core/events/ZQKEvent.h"

namespace lessons {

/// How a lesson treats the commands that all of its family hear.
struct CommandHabits {
    bool skipsIntroOnReplay = true; ///< Starts at once when `LearnClick::isReplay` is set.
    bool setsReplayFlag = false;    ///< Its own "replay" sets that flag.
    bool introShowsEndPage = false; ///< Otherwise it ignores "intro".
};

/// The shell of every lesson that is driven by numbered events. It waits on its intro page for "start", draws the order
/// of its questions, starts its music and reloads its scene on "replay". What is asked and how it is judged is the
/// lesson's own.
class ItemEventLesson : public Component {
public:
    enum Page { kIntroPage, kPlayPage, kEndPage };

    static void describe(Schema& schema);

    /// Closes the input, finds the data holder and subscribes.
    virtual void setZQKEvent();
    void callSettings() { setZQKEvent(); }
    void checkScene(int stt) { DataEditorMore::checkGameList(stt, pages()); }

    bool ISNORANDOM = false;        ///< Asks in the order of the content.
    Ref<DataEditorMore> dataEditor; ///< The one on the lesson's own node, if there is one.

protected:
    explicit ItemEventLesson(CommandHabits habits = {}) : habits_(habits) {}

    void onCreate() override;
    /// A replay starts here and not at creation, so that the widgets have noted their places first.
    void onStart() override;

    /// Leaves the intro. Runs once.
    virtual void startBegin() = 0;
    /// Hands the node of an `EVENTITEMS` to `CheckOnItemGame`, between the start and the end of the lesson.
    virtual void hearItem(const Payload& item);
    virtual void CheckOnItemGame(Node& item) = 0;
    virtual void OnEventEffect(const std::string& name) = 0;
    /// `code` is one of `LearnEvent::GameName`'s. An override passes on what it does not handle.
    virtual void CheckOnEventGame(int code);

    virtual const List<Ref<Node>>& pages() const { return dataEditor->scenesGames; }
    virtual Ref<CheckAndPopup> popup() const { return dataEditor->control; }
    virtual Ref<SoundSources> sounds() const { return dataEditor->_soundManager; }
    /// The content and the items: those of the `DataEditorMore` by default. A lesson that keeps its pages, sounds and
    /// popup itself reads a plain `DataEditor`, and overrides this and the three hooks above.
    virtual const DataEditor& holder() const { return *dataEditor; }
    virtual const FullData& content() const { return holder().wordLists; }
    const ClipContent& clips(int set = 0) const { return content().clip[set]; }
    Node& itemGame(int index) const { return *holder().ItemGame[index]; }

    virtual int questionCount() const { return content().contents.count(); }
    /// The present question's index in the content.
    int question() const { return _randoms[_count]; }
    bool hasQuestionLeft() const { return _count < questionCount(); }

    // The steps that a `startBegin` is made of.
    virtual void drawOrder();
    /// Starts the popup's clock, if there is one, and shows the play page.
    void openPlayPage();
    void startMusic();
    /// Shows the end page and stops the clock.
    void openEndPage(int page = kEndPage);

    /// Lets the child answer, unless the lesson has ended.
    void openInput();
    void openInputAfter(float seconds);
    static void closeInput() { ZQKEvent::Gamelock = false; }
    /// True for the first answer since the input was opened. For lessons whose taps can arrive during the feedback.
    bool claimAnswer() { return std::exchange(awaitsAnswer_, false); }
    /// True the first time: a lesson ends once.
    bool claimEnding();
    bool hasEnded() const { return hasEnded_; }

    static void soundEffect(const char* name) { dispatch(LearnEvent::SOUNDEFFECT, name); }
    void narrate(Sound clip) { sounds()->playbegin(SoundSources::kReading, clip); }
    void playAnyOf(const List<Sound>& voices, int channel);
    /// On a channel drawn from `firstChannel` to `lastChannel`: an idle one, if there is one, and never one that is
    /// kept for answers while there are others.
    void playOnAnyChannel(Sound clip, int firstChannel, int lastChannel);
    /// The channels that the praise and the comfort need, so that a click of the same frame does not take them.
    void keepForAnswers(List<int> channels) { answerChannels_ = std::move(channels); }
    /// A still copy of `original` under `parent`, at that local place and scale: its tap is off, and so is its own
    /// animator where it has one.
    static Node& createItem(const Node& original, Node& parent, Vec3 position, float scale = 1);

    List<int> _randoms; ///< The order of the questions.
    int _count = 0;     ///< The place in it.
    int _countFail = 0;

private:
    void hearCommand(const Payload& command) { CheckOnEventGame(LearnEvent::GameName(command)); }
    void hearEffect(const Payload& name);
    void start();
    void replay();

    CommandHabits habits_;
    List<int> answerChannels_;
    bool hasStarted_ = false;
    bool hasEnded_ = false;
    bool awaitsAnswer_ = false;
};

} // namespace lessons
