#pragma once

#include "core/Prelude.h"

#include <array>

namespace lessons::older {

/// A figure whose moods are animator states that the scene names. Each lesson lists the states in an order of its own,
/// which it gives as the index of each mood.
class MoodStates : public Component {
public:
    enum Mood { kNormal, kSad, kSmile, kSpeak, kMoods };
    static constexpr int kNone = -1;
    /// Where in `statics` each mood's state stands; `kNone` for a mood that the lesson's figures lack.
    using Order = std::array<int, kMoods>;

    static void describe(Schema& schema);

    void Normal() { feel(kNormal); }
    void sad() { feel(kSad); }
    void smile() { feel(kSmile); }
    void speak() { feel(kSpeak); }

    List<std::string> statics; ///< The state of each mood, in the lesson's order.
    Ref<Animator> anim;        ///< The figure's own, found when it starts.

protected:
    explicit MoodStates(Order order) : order_(order) {}

private:
    void onStart() override;
    void feel(Mood mood);

    Order order_;
};

/// A tick or a cross beside an answer, an animator with the states "Yes" and "No" that is hidden in between.
class AnswerMark : public Component {
public:
    static void describe(Schema& schema);

    void Normal() { node().hide(); }
    void YesSmile() { showState("Yes"); }
    void NoSad() { showState("No"); }

    Ref<Animator> anim; ///< Its own, found when it is created.

protected:
    /// With `hidesAtCreation` the mark is out of sight until it is first played; otherwise its lesson hides it.
    explicit AnswerMark(bool hidesAtCreation) : hidesAtCreation_(hidesAtCreation) {}

private:
    void onCreate() override;
    void showState(std::string_view state);

    bool hidesAtCreation_;
};

} // namespace lessons::older
