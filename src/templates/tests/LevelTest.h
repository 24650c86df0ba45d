#pragma once

#include "effects/bars/BarControl.h"
#include "effects/clocks/ClockGame.h"
#include "effects/speech/captions.h"
#include "templates/tests/TestStage.h"
#include "vocabulary/video/TalkingCharacter.h"

namespace lessons {

/// A level test. A character introduces it, shows once how to answer and asks for each item, against the clock. The
/// child taps the right picture and, in drag mode, then drags it to its place; either earns a point, however many tries
/// it took. The host hears the points, "|" and the number of items.
class LevelTest : public TestStage {
public:
    static void describe(Schema& schema);

    bool IsRandom = true;
    bool IsSub = true;   ///< Shows each question as a subtitle.
    bool IsDrag = false; ///< Each question has a tap phase and then a drag phase.
    Ref<ClockGame> clock;
    Ref<BarControl> bar;
    Ref<TalkingCharacter> Intro; ///< A video to open with. Without one the questions start at once.
    bool IsCallIntro = false;    ///< The help clip and the tap demonstration follow the intro. It needs `IsVideo`.
    float DELAY = 2;             ///< Without `IsVideo`, a phase opens after that many times `config::CHANGE`.
    bool IsVideo = false;        ///< The character's clips ask the questions, and their ends drive the test.
    bool IsBarScale = true;      ///< Unless it is set, the bar shows only while a phase is open.

protected:
    void onCreate() override;

    /// Leaves the intro for the game panel.
    void begin();
    /// Gives the reactions a new order, and starts storing them.
    void prepareReactions();

private:
    /// Without `IsVideo`, the only video that reports its end is the intro.
    virtual void onIntroFinished() = 0;
    virtual void onHelpStarted() = 0;

    void onStart() override;

    // Events.
    void OnEventEffect(const Payload& effect);
    void CheckOnItemGame(const Payload& tapped);
    void DragOnDrop(const Payload& dropped);
    void VocabAction(const Payload& finished);
    void LoadFinish(const Payload& started);
    void continueOpening(const std::string& word);
    void continueQuestion(const std::string& word);

    // Asking.
    void TouchHelp();
    void TouchDragHelp();
    void askFirstDrag();
    void Play();
    void PlayDrag();
    void PlayCommon(bool isCommon);
    void read(bool isTapQuestion);
    void ClockDrag();
    void showHint();

    // Judging.
    void stopForAnswer();
    void _Touch(Node& item, const std::string& word);
    void praise();
    void checkYes();
    void checkFail(Node& item);
    void endFail();
    void bonus();
    void endClock();
    void scaleBar(float scale);

    // Moving on.
    void GoTo();
    void change();
    void end();
    void report();

    /// The present question's item.
    int question() const { return _randoms[_count]; }
    const std::string& answer() const { return content().contents[question()]; }
    void playSound(int channel, Sound clip) { editor->soundManager->playbegin(channel, clip); }
    /// Either of two channels from `first`, at random, but a free one when only one is.
    int eitherChannelFrom(int first) const;

    List<int> _randoms; ///< The order of the questions.
    List<Sound> _clipYes;
    List<Sound> _clipNo;
    Ref<Sub> _sub;
    int _count = 0; ///< The place in the order.
    int _score = 0;
    float _percent = 0; ///< Points for each item, so a drag test can pass 1.
    Ref<Node> _current; ///< The item to tap or to drag.
    bool isTouch = true;
    int countDrag = 0;            ///< How many phases have started.
    bool IsAuto = false;          ///< A drag test has moved on by itself, and earns nothing until a right answer.
    Ref<TalkingCharacter> _intro; ///< The character.
    int _MAXLevel = 0;            ///< The number of items.
    bool isDemonstrating_ = false;
};

} // namespace lessons
