#pragma once

#include "templates/itemevent/GunShotLesson.h"

namespace lessons::movers02_12 {

/// A picture with a blinking line at one of three places, and a sentence that stops short. The three targets carry
/// the words of the three places, and the child shoots the one of the place that blinks. This lesson keeps its pages,
/// its sounds and its popup itself, and reads a plain `DataEditor`.
class Movers02_12 final : public GunShotLesson {
public:
    Movers02_12();
    static void describe(Schema& schema);

    List<Ref<Node>> scenesGames; ///< Intro, play, end; the board is on the last.
    Ref<SoundSources> _soundManager;
    Ref<CheckAndPopup> control;
    int _choinOneFromThree = 0; ///< The place that blinks, and the right target.

private:
    void setZQKEvent() override;
    const List<Ref<Node>>& pages() const override { return scenesGames; }
    Ref<CheckAndPopup> popup() const override { return control; }
    Ref<SoundSources> sounds() const override { return _soundManager; }
    const DataEditor& holder() const override { return *data_; }

    void ask(int asked) override;
    Ref<Node> rightTarget(int /*asked*/) const override { return targets()[_choinOneFromThree]->node(); }
    void showAnswer(int asked) override;
    void showResults(const List<int>& ListEnds) override;
    /// Also stops the lines.
    void calm() override;

    Ref<DataEditor> data_;
};

} // namespace lessons::movers02_12
