#pragma once

#include "core/sound/SoundMain.h"
#include "engine/ui/Canvas.h"
#include "templates/steps/stepFigures.h"

// What `Starters02_15_New` looks for on its own node.
namespace lessons::starters0215 {

/// The little one at the window, who also shows the animal that each answer was for, with a star; and its twin on the
/// end page, who says a line about each card.
class SpeakControl final : public SpeakingWindowFigure {
public:
    static void describe(Schema& schema);

    /// Also puts the animals and the star away.
    void Normal() override;
    /// Hides the animals, unless there is only one.
    void hide();
    void showAdminal(int i);
    /// One time in three the card's happy line, and otherwise its sad one, with the twin's face to match.
    void PlayEndSpeak(int i) override;

    List<Ref<Node>> adminalShow;    ///< Each question's animal.
    Ref<Animator> star;             ///< On the star's node.
    List<std::string> wordContents; ///< Each question's happy line, and after all of them each one's sad line.
    Ref<Label> txtPop;              ///< Shows the line.
    Ref<SoundMain> _soundManager;   ///< Its `contentEnds` say the lines.
    bool isPos = false;             ///< An animal drops into its place.

private:
    void onCreate() override;
    void say(int line, std::string_view face);

    List<Vec3> homes_; ///< Where the animals were authored.
};

/// Each question's picture flies into a cart, pops there, and rides a curve back to where it was authored, where it
/// stays.
class DropToCart final : public Component {
public:
    static void describe(Schema& schema);

    /// From under the pointer, or from the cart when `check` is false.
    void Move(int stt, bool check);

    List<Ref<Node>> Fruits; ///< Each question's picture.
    List<Vec3> beginPos;    ///< Where each picture stood when the scene started, in the world.
    Ref<Node> view;         ///< Shown while a picture is in the cart.
    List<Ref<Node>>
        pos; ///< The cart, then the two bends of the way back: the one near the end, and the one near the cart.
    Ref<Camera> camera;        ///< Turns the pointer into a point of the world.
    Vec3 Scale = Vec3::all(2); ///< How big a picture pops in the cart.

private:
    void onStart() override;
    Vec3 pointerInWorld(const Node& picture) const;
    void rideBack(Ref<Node> picture, Vec3 home);
};

} // namespace lessons::starters0215
