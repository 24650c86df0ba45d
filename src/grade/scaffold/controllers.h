#pragma once

#include "core/nodeLists.h"
#include "engine/widgets/Button.h"
#include "grade/scaffold/SoundManager.h"

namespace lessons::grade {

/// What runs one of a lesson's scenes. It sits on the main camera's node, where the buttons' relays look for it.
class SceneController : public LessonComponent {
public:
    using LessonComponent::LessonComponent;

    static void describe(Schema& schema);

    /// The sound of something appearing.
    void playEff() { soundManager->playEff(S_SHOW_OBJECT); }

    Ref<SoundManager> soundManager;
};

/// The title scene: while the instructions are open and read aloud, the start and instruction buttons are away.
class TitleController : public SceneController {
public:
    using SceneController::SceneController;

    static void describe(Schema& schema);

    void playIntruction();
    void stopIntruction();

    Ref<Button> btnStart;
    Ref<Button> btnInstruction;
    Ref<Node> Osound;         ///< Not read.
    Ref<Node> frmInstruction; ///< The instruction panel.

protected:
    void onStart() override { frmInstruction->hide(); }

private:
    void showButtons(bool shown);
};

/// A title scene that only holds its buttons: the instruction panel opens and closes as the scene wires it, in
/// silence, and the start and instruction buttons stay where they are.
class BareTitle : public LessonComponent {
public:
    using LessonComponent::LessonComponent;

    static void describe(Schema& schema) { schema.rank(Rank::Controller); }
};

/// The base of a play scene: the right and wrong mark, the presses that `PlayRelay` passes on, and the way out.
class PlayController : public SceneController {
public:
    /// How long each mark stays, in seconds.
    struct MarkTimes {
        float right = 3;
        float wrong = 1.2F;
    };

    explicit PlayController(App& app) : SceneController(app) {}
    PlayController(App& app, MarkTimes markTimes) : SceneController(app), markTimes_(markTimes) {}

    static void describe(Schema& schema, const char* markField = "missTake");

    // A lesson answers the presses that it knows. The others have no effect.
    virtual void onClickLetter(Node& /*pressed*/) {}
    virtual void onClickItem(Button& /*pressed*/) {}
    virtual void onClickVat(Button& /*pressed*/) {}
    virtual void onClickHint() {}
    virtual void onClickPrev() {}
    virtual void onClickNext() {}
    virtual void onClickNote() {}
    virtual void onClickYes() {}
    virtual void onClickNo() {}
    virtual void onClickNuoc(Button& /*pressed*/) {}
    virtual void onClickNguoi(Button& /*pressed*/) {}

    static void setDeactiveObj(const List<Ref<Node>>& objects, bool on) { setAllShown(objects, on); }

    void showTick(bool right);
    virtual void hideTick();
    /// Moves on to the ending, once.
    void sence3();
    /// Decides whether the game was won, once: a later result changes nothing and returns false.
    bool decide(bool won);
    bool hasDecided() const { return hasDecided_; }

    Ref<Node> missTake;    ///< The mark. Its animator has the states "none", "yes" and "No".
    bool ischange = false; ///< Embedded mode: the lesson's scenes are views of one scene.

private:
    MarkTimes markTimes_;
    bool hasEnded_ = false;
    bool hasDecided_ = false;
};

/// The base of an ending scene.
class EndingController : public SceneController {
public:
    using SceneController::SceneController;

    static void describe(Schema& schema);

    Ref<Button> btnReplay;

protected:
    /// Tells the host after the lesson's delay, once, and only if this node carries a `Brige`.
    void report();

private:
    bool hasReported_ = false;
};

/// Goes to another of the lesson's screens: by a command to the view switch when embedded, else by loading its scene.
void goTo(const std::string& scene, const std::string& command, bool embedded);

} // namespace lessons::grade
