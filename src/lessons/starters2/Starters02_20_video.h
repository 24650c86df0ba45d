#pragma once

#include "core/data/Results.h"
#include "effects/characters/Moods.h"
#include "templates/questions/HeartsLesson.h"
#include "vocabulary/video/video.h"

namespace lessons {

/// A video plays, or a scene shows, beside a sentence with a gap, and the child taps the picture that fills the gap,
/// among three. A mistake costs a heart. At the end a `VideoTV` replays every answer.
class Starters02_20_video final : public HeartsLesson {
public:
    static void describe(Schema& schema);

    void setZQKEvent() override;

    float TIMEDELAY = 3;      ///< The first question comes after half of it.
    bool IsLoopSound = false; ///< Says the word again every five seconds.
    float TIMEPPLAY = 3;      ///< Seconds from the start of a question until it can be answered.
    List<int> Numbers;        ///< Not read.
    List<int> rd;             ///< Not read.
    bool isVideo = true;      ///< Otherwise each question shows its scene.
    bool isShowYes = false;   ///< The right picture stays on the collector, and moves there.
    int typeMove = 0;         ///< How it moves: 0 swells and 1 hops.
    int ProTween = 37;        ///< The number of that move's `Ease`. One beyond the list is linear.
    bool isbonus = true;      ///< The present question has had no mistake that counts.
    bool isRead = true;       ///< The word may be said again.
    bool isPimzo = true;      ///< Whose bar is made.
    bool isBeginSound = false;

private:
    void onStart() override { ItemEventLesson::onStart(); } // NOLINT(bugprone-parent-virtual-call): keeps the switches
    void startBegin() override;
    void CheckOnEventGame(int code) override;
    void CheckOnItemGame(Node& item) override;
    void OnEventEffect(const std::string& name) override;
    void lostHeart() override;
    void finishGame() override;
    void gameOver() override;

    void loopSound();
    void PlayGame();
    void dealPictures();
    void showHint(bool isShown);

    void acceptPicture(Node& picture);
    void acceptSceneItem(Node& item);
    /// Lights the next star, scores, and sends the item to the collector.
    void collect(Ref<Node> item, Ref<Node> burst);
    void MoveAction(Ref<Node> rect);
    void YesCommon(Sound clip);
    void checkFail();
    void changeScene();
    /// Stops the input and the reading loop, and returns the end page, which is now on show.
    Node& leavePlay();

    const std::string& answer() const { return content().contents[question()]; }
    Sound word() const { return clips().clipOne[question()]; }
    Label& prompt() const;
    video& videoPanel() const { return *content().scenes[0]->get<video>(); }
    void showMark(std::string_view state) { check->get<Animator>()->play(state); }
    Ref<pimzo> mascot() const;

    int scoreOneYes = 0; ///< The answers that were right at the first tap.
    List<Vec3> _oldPos;  ///< The three answer places.
    DataFinish endData;
    Ref<Node> check;
    Ref<Node> bar;
    Ref<Node> Pimzo;
    List<Ref<Node>> allChoins;
};

} // namespace lessons
