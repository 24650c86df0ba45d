#pragma once

#include "engine/widgets/Button.h"
#include "minigames/scenegames/Editor.h"
#include "minigames/scenegames/services.h"

namespace lessons::com::zqk::GameColor {

struct objColor {
    std::string name;
    Color color;
};

/// Colouring: five animals take turns to ask for a colour. The child picks it, paints the enlarged animal with a
/// finger, and taps Done to fill it in.
class GameContrllerColor final : public Component {
public:
    static void describe(Schema& schema);

    void onclickStartGame();

    Ref<zqk::editor::Editor> editor;
    /// An animal's own image is its fill, child 0 takes the dots and child 1 shows its lines. Its name selects its
    /// call.
    List<Ref<Node>> arrayAnimal;
    Ref<Node> Line;             ///< Child i is the button of the editor's colour i, and is named after it.
    Ref<Node> ToolTip;          ///< The speech bubble. Its child 0 is a label.
    Ref<Node> SplashScene;      ///< The opening cover.
    Ref<Node> CheckPointAnimal; ///< The height at which the animals wait.
    Ref<Node> CheckPointLine;   ///< The height that the colour row slides to.
    Ref<Node> Linetranform;     ///< The colour row.
    Ref<Node> btnStart;         ///< It beckons with an authored tween.
    Ref<Button> btnDone;

    List<objColor> lstColor; ///< Shuffled: animal k asks for entry k.
    List<int> sttPlayGame;   ///< The animal of each turn.
    int checkPlayGame = 0;   ///< The present turn.
    bool isPlaying = false;  ///< From the right colour until Done.

private:
    void onStart() override;
    void onFrame() override;

    void ShuffleListColor();
    void SplashGame();
    void PlayGame();
    Routine DelaySound(Sound call);
    void addListen();
    void onColour(const Node& button);
    void askForColour();
    void enlargeAnimal();
    void onDone();
    void CheckDoneAndPlayGame();
    void EndGame();

    int animalIndex() const { return sttPlayGame[checkPlayGame]; }
    Node& animal() const { return *arrayAnimal[animalIndex()]; }
    const objColor& wanted() const { return lstColor[animalIndex()]; }
    void showLines(const List<Picture>& pictures) const;
    void showOthers(bool shown) const;
    void tell(std::string text) const;

    List<Ref<Button>> lstBtn;
    List<Vec3> oldedPosAnimal;
    Template dot;
    Ref<Camera> uiCamera;
    RunningRoutine cortinDelay; ///< The animal's repeating call.
    Tween askAgain_;            ///< Ends the complaint about a wrong colour.
    bool hasOpened_ = false;
    bool isAsking_ = false;
};

} // namespace lessons::com::zqk::GameColor
