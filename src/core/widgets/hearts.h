#pragma once

#include "core/Prelude.h"

namespace lessons {

/// A row of lives. Each wrong answer shrinks a heart away, and one too many brings up the game-over panel.
class HeartRow : public Component {
public:
    static void describe(Schema& schema);

    /// `stt` counts from 0: lessons pass the number of misses less one.
    void brokenHeart(int stt);

    List<Ref<Node>> hearts;
    Ref<Node> gameOver; ///< Hidden at the start.

protected:
    struct Settings {
        float shrinkSeconds = 0.6F;
        float gameOverSeconds;       ///< From the fatal miss to the panel.
        bool keepsLastHeart = false; ///< The miss that would break the last heart ends the game instead.
    };

    explicit HeartRow(Settings settings) : settings_(settings) {}

private:
    void onStart() override;
    /// Triggers "gameover" on the string bus.
    virtual void announceGameOver();

    Settings settings_;
};

/// Ends the game on the last heart, and asks only for the game-over sound.
class heartDie final : public HeartRow {
public:
    heartDie();

private:
    void announceGameOver() override;
};

/// Ends the game on the miss after the last heart.
class heartDeal final : public HeartRow {
public:
    heartDeal();
};

/// As `heartDeal`, with hearts that break a little faster. Lessons that find one have no fail limit of their own.
class ControlHeart final : public HeartRow {
public:
    ControlHeart();
};

} // namespace lessons
