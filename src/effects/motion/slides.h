#pragma once

#include "core/Prelude.h"

namespace lessons {

namespace Effects {

/// Slides a picture to the left, when it first appears and on request. It also holds the picture's two arrows.
class SceneMove final : public Component {
public:
    /// The values of `type`. With any other it does not slide.
    enum Kind { OutAndBack = 1, OutToStay = 2 };

    static void describe(Schema& schema);

    /// Does nothing while hidden or disabled.
    void move();
    void setArrow(bool isCheck);

    int type = 0;
    List<Ref<Image>> images; ///< The arrow for true, and the arrow for false.

private:
    void onStart() override;
};

} // namespace Effects

/// Slides a wide picture to its other half and back, without end.
class SceneMoveLoop final : public Component {
public:
    void BeginLoop();

private:
    void onStart() override;
    void slideBack();

    Vec3 _begin;
};

/// Slides a carrier to the middle, where it leaves something behind.
class vocabLoading final : public Component {
public:
    /// The values of `Types`.
    enum Kind { CarrierVanishes, CarrierReturns };

    static void describe(Schema& schema);

    List<Ref<Node>> MoveAction; ///< The carrier, and what it reveals.
    int Types = CarrierVanishes;

private:
    void onStart() override;
};

/// Slides its items in from the corner, one after another.
class EffectsStart final : public Component {
public:
    static void describe(Schema& schema);

    void begin();
    /// A binding that scenes may hold. It has no effect.
    void callShow() {}

    List<Ref<Node>> items;
    bool isView = false; ///< Waits for `begin`, and does not start by itself.

private:
    void onStart() override;
};

} // namespace lessons
