#pragma once

#include "core/data/DataEditorMore.h"
#include "core/data/Results.h"

namespace lessons {

/// The result board of the video lessons: replays each right answer on a TV screen, with its caption and narration, and
/// then lights a star for each and tells the host. A lost game shows the stars earned, and the host hears nothing.
///
/// Its first child's first child is the screen. Its second child holds the caption's label and an animator.
class VideoTV final : public Component {
public:
    static void describe(Schema& schema);

    void Play(const DataFinish& endData, Ref<DataEditorMore> data);
    /// The lesson sets `score` and `Fullscore` first.
    void gameOver();
    /// A hidden copy of a packaged template, exactly on `parent`.
    static Ref<Node> createGame(Ref<Node> parent, std::string_view path);

    float TIMEWAIT = 5; ///< Seconds from one answer to the next.
    Ref<Node> win;
    Ref<Node> GameOver;
    int score = 0;
    int Fullscore = 0;   ///< The number of questions.
    bool isVideo = true; ///< Otherwise each answer shows its still scene.

private:
    void onCreate() override;
    void onStart() override;

    void showAnswer(const DataFinish& answers, int question);
    void showWin(int stars);
    /// Puts the panel in the place of the replay, and returns its star holder followed by the stars.
    List<Ref<Node>> openPanel(Ref<Node> panel);

    Node& screen() const { return node().child(0).child(0); }
    Node& caption() const { return node().child(1).child(0); }
};

} // namespace lessons
