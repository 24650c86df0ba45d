#pragma once

#include "core/data/DataGame.h"
#include "engine/widgets/Button.h"
#include "minigames/scenegames/services.h"

namespace lessons {

/// A game with a bar of three segments that six right answers fill, and as a rule a mute button. It records no score
/// and tells the host nothing.
class SceneGame : public Component {
public:
    static void describe(Schema& schema);

    /// Fills the next half of a segment.
    void ChangeProgress();

    Ref<Node> Progress;    ///< Children 0 to 2 are its frame, and 3 to 5 the segments.
    int checkProgress = 1; ///< The segment that is being filled, counted from 1.
    Ref<Button> btnMusic;  ///< Mutes the whole player, later scenes too. Its child 0 is the muted mark.
    Ref<Node> wellDone;    ///< Hidden scenery that is shown when nothing is left to play.

protected:
    void wireMuteButton();
    void showWellDone() const;

private:
    void applyMuting() const;
};

/// A scene game of several levels, in which a wrong answer costs a life. The child may play on without any.
class LevelGame : public SceneGame {
public:
    static void describe(Schema& schema);

    List<lessons::DataGame> DataGame;
    int indexLV = 0;
    int mangSong = 3; ///< Lives left.
    Ref<Label> textMangSong;
    Ref<Label> textQues;

protected:
    lessons::DataGame& level() { return DataGame[indexLV]; }
    /// Shuffles the level's items and shows its question.
    void dealLevel();
    bool isRight(const common::Item& item) { return item.id == level().ques.id; }
    /// Moves on, and tells whether a level is left.
    bool advanceLevel() { return ++indexLV < DataGame.count(); }

    void showLives() const;
    /// Costs a life, if one is left.
    void SelectWrong();
    /// Runs once, when the last life is lost.
    virtual void GameOver();
};

} // namespace lessons
