#pragma once

#include "core/Prelude.h"

namespace lessons {

/// Slides the answer buttons to one another's places for every question.
class AutoChangePos final : public Component {
public:
    static void describe(Schema& schema);

    /// No button is dealt the place where it was authored.
    void LoopOne();

    List<Ref<Image>> btnWords;
    bool isLock = false; ///< Switches it off. One that starts locked must stay so.

private:
    void onStart() override;

    List<Vec3> _PosBtn;
};

/// Flies its items in from the corner, one after another, when the scene starts.
class SceneBegin final : public Component {
public:
    static void describe(Schema& schema);

    List<Ref<Node>> items;
    bool Islock = false; ///< Switches it off.
    float speed = 0.5F;  ///< Seconds for each item.

private:
    void onStart() override;
};

/// Deals balloons that do not fly to one another's places.
class NoneFlay final : public Component {
public:
    static void describe(Schema& schema);

    /// No balloon is dealt the place where it was authored. Burst ones are whole again.
    void play();
    /// Parks the balloons out of sight.
    void clear();

    List<Vec3> beginVector; ///< The authored places, saved at the start.
    List<Ref<Node>> ballon; ///< Each carries a `Ball`.

private:
    void onStart() override;
};

} // namespace lessons
