#pragma once

#include "core/Prelude.h"

namespace lessons {

/// The customer of the drinks shop: one of two characters, who walks in for each question and leaves once served.
class Buy final : public Component {
public:
    static void describe(Schema& schema);

    /// Walks in.
    void Play();
    /// Is pleased, and walks out.
    void smile();
    /// Is disappointed, and stays.
    void no();
    /// Rests.
    void none();

    bool rd = false;              ///< The first customer was drawn, not the second.
    List<Ref<Animator>> animator; ///< The two customers, authored hidden.
    Ref<Animator> _current;
    std::string Buyer = "Buy"; ///< The animators' integer parameter.
    Vec3 OldPos;               ///< At the counter, in the world.
    Vec3 outPos;               ///< Off stage.

private:
    enum class Mood { Pleased = 0, Disappointed = 1, Leaving = 2, Resting = 4 };

    void onStart() override;

    void setMood(Mood mood);
};

} // namespace lessons
