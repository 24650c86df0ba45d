#pragma once

#include "effects/boards/scene/SceneBoard.h"

namespace lessons {

// The scene boards that go by answer: a step shows the scene of the item that was answered rightly, with the texts that
// the lesson noted down for it.

/// Reads the noted question while the item's outline glows, if the board's node has outlines, and then the answer.
class QuestionAndAnswerBoard : public SceneReplay {
protected:
    using SceneReplay::SceneReplay;

    void askAndAnswer(int step, int item);

private:
    virtual void narrateAnswer(int /*step*/, int item) { narrate(clips().clipTwo[item], SoundSources::kEffects); }
};

/// Adds each right answer's scene to those before it, with one of its own pictures beside them.
class StandFinishArrowTwoContent final : public QuestionAndAnswerBoard {
public:
    StandFinishArrowTwoContent() : QuestionAndAnswerBoard({.buttonAfterLast = config::Delay}) {}
    static void describe(Schema& schema);

    void PlayEnd(const List<int>& ListEnds, const wordFinish& wordfinish, Ref<DataEditorMore> _dataEditor);

    Ref<Label> _txtReplay;
    List<Ref<Node>> finishScene; ///< By item; one is shown at a time.

private:
    void showStep(int step, int item) override;
};

/// Shows one right answer's scene at a time. The button keeps the scene's caption.
class StandFinishTVArrowTwoContent final : public QuestionAndAnswerBoard {
public:
    StandFinishTVArrowTwoContent() : QuestionAndAnswerBoard({.buttonAfterLast = config::CHANGE}) {}

    void PlayEnd(const List<int>& ListEnds, const wordFinish& wordfinish, Ref<DataEditorMore> _dataEditor) {
        begin(ListEnds, wordfinish, _dataEditor);
    }

private:
    void showStep(int step, int item) override;
};

/// Also lights the scale from "never" to "always", if the board's node has one. It has two labels.
class StandFinishTVFrequency final : public QuestionAndAnswerBoard {
public:
    static void describe(Schema& schema);

    /// `wordSteps` holds the word on the scale of each question of the content, by its index.
    void PlayEnd(const List<int>& ListEnds, const wordFinish& wordfinish, Ref<DataEditorMore> _dataEditor,
                 const List<std::string>& wordSteps);

    Ref<Label> _txtReplay;

private:
    void showStep(int step, int item) override;
    void narrateAnswer(int step, int /*item*/) override { narrateNoted(step, SoundSources::kEffects); }

    List<std::string> _wordSteps;
};

/// Reads each noted answer while the line that the child chose blinks on its scene's `controlViewScreen`.
class StandFinishTVArrow final : public SceneReplay {
public:
    static void describe(Schema& schema);

    /// `_dataEditor` holds the finish scenes themselves.
    void PlayEnd(const List<int>& ListEnds, const wordFinish& wordfinish, const List<Ref<Node>>& _dataEditor,
                 Ref<SoundSources> soundManager);

    Ref<Label> txtReplay;

private:
    void showStep(int step, int item) override;
};

} // namespace lessons
