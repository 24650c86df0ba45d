#pragma once

#include "core/Prelude.h"

namespace lessons::starters01_10 {

namespace sound {
class SManager;
}

/// The adjective game: eight screens, each a picture and the head of a sentence that the child completes by dragging
/// an adjective onto the target. After every second screen a view of the two answers stays up and is read aloud, and
/// after the eighth the finish scene follows.
class MainGame final : public Component {
public:
    static void describe(Schema& schema);

    void checkTrue();
    void checkFail();
    void updateParamScreen();
    void choinViewScene(int NScene);
    void choinViewResult(int NResult);
    void choinResult(int choinResult);
    Routine readTwoSound(int isound);
    void deacticveGame();
    void viewWinComplete();
    void changeScreen();

    /// The answer of each screen, spelled as its button is named.
    static const List<std::string> words;
    /// The head of each screen's sentence.
    static const List<std::string> contents;
    static constexpr int kScreens = 8;
    static constexpr const char* FINISH = "finishGame";

    /// Set by a drop on the target, read and cleared as that drag ends.
    static inline RunVar<bool> isCheck;
    /// The present screen; the number of screens once the last has been answered.
    static inline RunVar<int> NScreenStep;
    /// From a right drop until the next screen: no drop is judged, so each screen is answered once.
    static inline RunVar<bool> isAnswered;

    Ref<Label> txtContent;
    Ref<Node> faceCheck; ///< "face_normal", "smile" or "sad".
    Ref<Animator> checkFaceAminals;
    Ref<Node> listButtonContent;
    Ref<Node> buttonTarget;
    Ref<sound::SManager> soundManager;
    Ref<Node> soundGB;
    List<Ref<Node>> scenes;        ///< A picture for each screen.
    List<Ref<Node>> scenesResults; ///< A view for each pair of screens.

private:
    void onCreate() override;
    void onStart() override;
};

} // namespace lessons::starters01_10
