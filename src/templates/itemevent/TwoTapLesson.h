#pragma once

#include "core/sound/SoundSources.h"
#include "templates/itemevent/BoardLesson.h"

#include <array>
#include <map>

namespace lessons {

/// The pace of a turn of a `TwoTapLesson`. Times count from the turn's start or from the tap that they follow.
struct TwoTapTimings {
    int steps = 2;        ///< Pictures asked in a turn: one or two.
    bool logsTaps = true; ///< Notes in the log whether a tap was on a picture ("eat") or not ("none").
    float collectorHomeSeconds = config::MOVE;
    float promptAfter = 1.5F;     ///< The first word is read then, and the others after the delays below.
    float linkDelay = 1.2F;       ///< On channel 3.
    float secondWordDelay = 2.4F; ///< On the narration channel.
    LessonWait inputAfter = {.timePlays = 1};
    float firstFlightDelay = 1.5F; ///< Before the first right picture flies; the second flies at once.
    float flightSeconds = config::MOVE;
    int landingChannel = SoundSources::kEffects; ///< Reads the word of a picture that lands.
    float landingVoiceDelay = config::Delay;
    float leaveAfter = config::CHANGE; ///< From the last right tap to the collector's leaving.
    float leaveSeconds = config::MOVE;
    float closeToChange = config::CHANGE; ///< From the collector's leaving to `changeScene`.
    float failLeaveAfter = 3;             ///< The same three at the fail limit.
    float failLeaveSeconds = config::MOVE;
    float failToChange = config::CHANGE;
    bool cueFollowsFirstPointer = true; ///< The step-two cue shows once the first picture's pointer has arrived.
    bool closeHidesCues = true;
};

/// A lesson whose turn asks for pictures in a fixed order: the first word, then the second. Each right picture flies
/// onto the collector, and a copy of it is kept there and another in the turn's finish scene, which the board replays.
/// Taps are judged as long as the lesson runs; a turn takes one decision, at its last right tap or at the fail limit,
/// and taps after it wait for the next turn.
class TwoTapLesson : public BoardLesson {
public:
    static void describe(Schema& schema);

    float MAXSCENE = 6;          ///< The number of turns.
    int _countCard = 0;          ///< The taps of the turn that were judged, less the wrong ones.
    List<std::string> _contents; ///< The second word of each turn.

    /// Shows `ItemGame[3]` and opens the input.
    void combackGame();

protected:
    /// The entries of `ItemGame`.
    enum Item {
        kShown = 3,
        kStepText = 5, ///< Its first child, where there is one, is the cue of step one.
        kProgress = 6,
        kFirstPlace = 7,
        kSecondPlace = 8,
        kCollector = 9,
        kPointer = 11,
        kExit = 12,
        kStepTwoCue = 13, ///< Its first child.
    };

    explicit TwoTapLesson(TwoTapTimings timings = {}, BoardLessonSettings settings = {});

    void drawOrder() override;
    void prepare() override;
    void PlayGame() override;
    int questionCount() const override { return static_cast<int>(MAXSCENE); }

    /// Writes the progress, shows the words, reads them and, after its wait, opens the input with the first cue.
    virtual void prompt();
    /// The word of that step of the present turn, or of that turn.
    const std::string& word(int step) const { return word(step, _count); }
    const std::string& word(int step, int turn) const;
    Sound clipOf(std::string_view word) const;
    Node& collector() const { return itemGame(kCollector); }

    /// Whether wrong taps in that step count towards the fail limit.
    virtual bool limitsStep(int /*step*/) const { return true; }
    /// The child found the picture of that step: says so, has `flyRight` take it and, after the last step, has the
    /// collector leave.
    virtual void answered(Node& picture, int step);
    /// Sends the picture and the pointer to the collector, and files the copies as the picture lands.
    void flyRight(Node& picture, int step);
    /// Copies `original` onto the collector, while it holds that turn, and into the turn's finish scene, each in the
    /// place of its step. The copies stay in step order, whichever lands first.
    void fileCopies(const Node& original, int step, int turn);
    /// Where that step's copy goes: the entry of `ItemGame` whose place it takes on the collector, and the child of the
    /// finish scene whose place it takes there.
    virtual int collectorPlace(int step) const { return step == 0 ? kFirstPlace : kSecondPlace; }
    virtual int sceneSlot(int step) const { return step; }
    /// Puts the pointer on that node and sends it to the collector, from where it jumps to the exit.
    void pointAt(const Node& node, float delay, std::function<void()> arrived);
    /// Brings entry `thing` of the content's `scenes` to life at its place, the entry `places` further on, with the
    /// animation's sound on that channel. After `seconds` it settles and flies to the collector in the picture's stead,
    /// with the pointer; `setsOut` runs as it leaves and `landed` as it arrives.
    void bringToLife(int thing, int places, int channel, float seconds, std::function<void()> setsOut,
                     std::function<void(Node&)> landed);
    /// Shows the cue of step one or of step two, or neither.
    void showCue(int step) const;
    /// Sends the pointer and the collector to the exit, and then clears the collector and calls `then`.
    void leave(float after, float seconds, std::function<void()> then);
    /// Follows a collector that left with the turn's copies: `changeScene`, after that wait.
    void closeTurn(float toChange);
    void closeTurn() { closeTurn(timings_.closeToChange); }

    const TwoTapTimings& timings() const { return timings_; }

private:
    void CheckOnItemGame(Node& item) override;

    void judge(Node& picture);
    void checkFail();
    void clearCollector();
    void readPrompt();
    bool isLastStep(int step) const { return step == timings_.steps - 1; }

    TwoTapTimings timings_;
    Ref<Node> held_[2]; ///< The copies on the collector, by step.
    /// Those in the finish scenes, by turn and step. A copy may land once its turn has ended, after a last tap that
    /// came in the very frame of the first.
    std::map<int, std::array<Ref<Node>, 2>> filed_;
    bool collectorClear_ = false;
};

} // namespace lessons
