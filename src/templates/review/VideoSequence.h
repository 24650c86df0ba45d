#pragma once

#include "templates/review/items.h"

namespace lessons::review {

struct VideoHabits {
    bool usesPresenter = true; ///< Plays on a `StartIntro` as well as on a `LoadVideo`.
    int lateItem = 0;          ///< The item of step 2 that the end of the game-over video shows.
    bool hasRewards = true;
    bool logsEnd = true;
};

/// The videos of a review game, on its first page. One counter of their ends tells what comes after each.
class VideoSequence {
public:
    explicit VideoSequence(ReviewGame& game) : game_(game) {}

    void reset() { _countVideo = kPraise; }
    /// Loops the present question's video.
    void showTV();
    /// The praise and then the answer, or the answer alone. Their end calls `EndYes` with `item`.
    void playPraise(Ref<Node> item);
    void playAnswer(Ref<Node> item);
    /// Moves on to the next question, after a reward if this one has earned it.
    void playReward();
    /// Its end tells the host, or else shows the late item.
    void playEnding(bool isWin, bool tellsHost);

    void onVideoEnd();

private:
    /// The counter's values, by the video whose end is awaited.
    enum Awaited { kPraise, kAnswer, kGameOver, kWin, kReward };

    /// `target` is kept on the video component until another is given.
    void callVideo(const std::string& url, Ref<Node> target = {}, bool loop = false);
    Ref<Node> keptTarget() const;
    Node& page() const;

    ReviewGame& game_;
    int _countVideo = kPraise;
    int _countwin = 0;                     ///< Rewards played so far.
    const List<int> _showwins{1, 3, 5, 7}; ///< The questions that earn one, by their index in the content.
};

} // namespace lessons::review
