#pragma once

#include "templates/review/ReviewGame.h"

namespace lessons {

/// The review game of lessons that are led by videos: pictures, cards or the claw, with no written question and a
/// brisker pace. The end of its last video tells the host, after a game over as well as after a win.
class PreStarters01U08Video final : public ReviewGame {
public:
    PreStarters01U08Video();
    static void describe(Schema& schema);

    void EndYes(Ref<Node> item) override;
    void changeScene() override;

    float TIMEDELAY = 3; ///< Seconds: half of it before the pictures come, and all of it before the input opens.
    bool isVideo = true; ///< For a `VideoTV` on the end page.

private:
    static constexpr Vec3 _PosOut = config::PosOut; ///< Where the pictures wait between questions.

    void onStart() override;
    void startBegin() override;
    Routine PlayGame() override;
    void sendOff(Ref<Node> item) override;
    Sound sayAnswer() override;
    void celebrate(Sound word, Ref<Node> item) override;
    void prepareWinBoard(VideoTV& board) const override;
    void playEndVideo(bool isWin) override;
    void playNamedEffect(const std::string& name) override;

    /// The answer and two pictures with other ids.
    List<Ref<Node>> drawPictures() const;
    void clearQuestion();
};

} // namespace lessons
