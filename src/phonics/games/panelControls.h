#pragma once

#include "phonics/games/PanelGame.h"

// What the child touches in a panel game. Each serves whichever game the scene holds.
namespace lessons::panels {

/// A cloud's face, which smiles at a right tap and frowns at a wrong one, and is hidden otherwise.
class checkD2 final : public Component {
public:
    static void describe(Schema& schema);

    void smile() { showState(0); }
    void sad() { showState(1); }
    void normal() { node().hide(); }

    List<std::string> statics; ///< Its animator's states: the smile, then the frown.
    Ref<Animator> anim;

private:
    void onCreate() override;
    void showState(int entry);
};

/// A cloud, named after its word. It swells under the pointer while the game waits for an answer, and puts on its
/// face when tapped.
class CloudClick final : public Component {
public:
    static void describe(Schema& schema);

    Vec3 beginVector; ///< Its authored scale.
    Ref<Node> check;  ///< Its face.
    Ref<checkD2> checkLogic;
    Ref<Label> txtContent; ///< Its word as the scene shows it; the game reads only the cloud's name.

private:
    void onCreate() override;
    void onPointerEnter(const Pointer& pointer) override;
    void onPointerExit(const Pointer& pointer) override;
    void onTap(const Pointer& pointer) override;
};

/// An animal to tap, named after its word. It swells under the pointer with a sound of its own, and pulses when it is
/// the answer.
class MouseClick final : public Component {
public:
    static void describe(Schema& schema);

    Vec3 beginVector;  ///< Its authored scale.
    Tween effectTween; ///< The pulse, ready and paused.

private:
    void onCreate() override;
    void onPointerEnter(const Pointer& pointer) override;
    void onPointerExit(const Pointer& pointer) override;
    void onTap(const Pointer& pointer) override;
};

} // namespace lessons::panels
