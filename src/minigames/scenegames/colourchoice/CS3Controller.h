#pragma once

#include "minigames/scenegames/SceneGame.h"

namespace lessons {

/// Colour choice: the child picks a swatch and taps the picture to colour it. The question is printed in the right
/// colour. After the last level the scene "CS4" takes over.
class CS3Controller final : public LevelGame {
public:
    static constexpr int kNoColour = -1;

    static void describe(Schema& schema);

    List<Ref<Node>> item;  ///< The swatches, one for each item of a level.
    Ref<Node> Ques;        ///< The picture to colour. Its child 0 shows the coloured one.
    Ref<Node> viTriPimzo;  ///< Where the mascot stands.
    int idMau = kNoColour; ///< The id of the chosen swatch's item.

private:
    void onStart() override;

    void PlayGame();
    void onClickItem(int index);
    void onClickQues();
    void colourPicture();
    void checkMangSong() { SelectWrong(); }
    void nextGame();

    Ref<Skeleton> Pimzo;
};

} // namespace lessons
