#pragma once

#include "templates/itemevent/BoardLesson.h"

namespace lessons::starters0107 {

/// Two rounds over the same pictures: first the child taps the frame that a sentence names, and the frame settles on
/// the picture while a copy flies to the board; then, on a page of its own, the colour that a second sentence names,
/// which paints the picture and its copy on the end page. Only the colours count. There is no result board.
class Starters01_07 final : public BoardLesson {
public:
    Starters01_07();
    static void describe(Schema& schema);

    /// Hides every picture of the content.
    void setimage();

    float MAXSCENE = 6; ///< Scenes carry it; nothing reads it.
    List<Color> _color; ///< The paint, by question.

private:
    enum Page { kFramePage = 1, kColourPage = 2, kLastPage = 3 };
    /// The entries of `ItemGame`.
    enum Item {
        kSettledFrames = 6,
        kMovingFrames = 7,
        kBoard = 11,
        kWaiting = 13,
        kColouring = 14,
        kCaption = 15,
    };

    void prepare() override;
    void PlayGame() override;
    void CheckOnItemGame(Node& item) override;
    void finishGame() override;
    void showResults(const List<int>& ListEnds) override;

    void judgeFrame(Node& frame);
    void settleFrame(Ref<Node> frame, int asked, int turn);
    void checkFail();
    void finishGameOne();
    void PlayGameTwo();
    void judgeColour(Node& choice);
    void paint(Ref<Node> choice, float angle, int asked);
    void checkFailColor();
    void changeSceneNew();

    Ref<CheckAndPopup> colourPopup() const;
    Node& colouring(int child) const { return itemGame(kColouring).child(child); }

    bool inColourRound_ = false;
};

} // namespace lessons::starters0107
