#pragma once

#include "core/Prelude.h"

namespace lessons::pre04 {

class playBooks;

/// A board's tick and cross.
class Check final : public Component {
public:
    static void describe(Schema& schema);

    void deActive();
    void checkTrue();
    void checkFalse();

    Ref<Node> OYes;
    Ref<Node> ONo;

private:
    // As soon as it is made, so that a mark shown in the same call that first shows its card stays shown.
    void onCreate() override { deActive(); }
};

/// The three boards' taps. The right count is always on the middle one of the scene, wherever it stands.
class eventButton final : public Component {
public:
    static void describe(Schema& schema);

    void ClickLeft() { clickWrong(btnLeft); }
    void ClickCenter();
    void ClickRight() { clickWrong(btnRight); }

    Ref<Node> checkLeft;
    Ref<Node> checkCenter;
    Ref<Node> checkRight;
    Ref<Node> Icamera; ///< Carries the lesson.
    Ref<Check> btnLeft;
    Ref<Check> btnCenter;
    Ref<Check> btnRight;
    Ref<playBooks> pbooks;

private:
    static constexpr float kMarksFor = 3;

    void onStart() override;
    void clickWrong(Ref<Check> mark);
    void clearAllCheck();
};

/// A screen that brings its sentences in one by one, each read on the screen's own channel.
class SentenceScreen : public Component {
public:
    static void describe(Schema& schema);

    List<Ref<Node>> listContent; ///< A picture for each sentence.
    int count = 0;               ///< The next clip to read.
    Ref<Node> btnControl;        ///< Shown towards the end.
    Ref<AudioChannel> audioMP3;  ///< Its own, found as it starts.
    List<Sound> soundContents;

protected:
    void readNext();
};

/// The presentation: the ten sentences grow in, 2.5 s apart, each read as it arrives; the play button comes at 22 s.
class TwoViewItem final : public SentenceScreen {
private:
    static constexpr float kButtonAfter = 22;
    static constexpr float kGrowth = 0.5F;

    void onStart() override;
    Routine showButtonLater();
};

/// The finish: each sentence again, read with a tick for a right answer or a cross, and the replay button near the end.
class FinishGameMain final : public SentenceScreen {
public:
    static void describe(Schema& schema);

    /// The last game's results, "A" for right and "B" for wrong, joined by ",".
    static inline RunVar<std::string> resultStr;

    void readSoundContent(int item);
    void waitShowButton();

    List<Ref<Node>> listTicks;
    List<Ref<Check>> checks;
    List<std::string> ListResults;

private:
    void onStart() override;
};

/// The start page's help popup, and its start button.
class SceneNumber final : public Component {
public:
    static void describe(Schema& schema);

    void StartGame();
    void Starthelp();
    void closeHelp();

    Ref<Node> popUpHelp;
    Ref<Node> introDuction; ///< What the popup replaces while it is open.
    Ref<Node> closeBtnTick;

private:
    void onStart() override { closeBtnTick->hide(); }
};

/// A help popup of the game page.
class Instructions final : public Component {
public:
    static void describe(Schema& schema);

    void Starthelp();
    void closeHelp();

    Ref<Node> popUpHelp;
    Ref<Node> introDuction;
};

/// A help button that the lesson keeps out of sight.
class clickHelp final : public Component {
public:
    static void describe(Schema& schema);

    Ref<Node> btnHelp;

private:
    void onStart() override { btnHelp->hide(); }
};

/// The play and replay buttons.
class eventBtn final : public Component {
public:
    static void describe(Schema& schema);

    void playBook();
    void replayGame();
};

} // namespace lessons::pre04
