#pragma once

#include "core/Prelude.h"

// Each shows what belongs to the current question, out of one entry for each.
namespace lessons {

class FlipFlopCard;

/// Shows the question's label.
class ViewContents final : public Component {
public:
    static void describe(Schema& schema);

    void clear();
    void ViewToContent(int stt);

    List<Ref<Label>> contents;
    float timeDeplay = 0; ///< Seconds before the label appears.
    bool Isclear = false; ///< Labels are never hidden.

private:
    void onStart() override;
};

/// Shows the question's picture and plays an opening and a closing state on its animator.
class sceneViewAnimator final : public Component {
public:
    static void describe(Schema& schema);

    /// A picture that carries an `Effects::SceneMove` also slides.
    void choin(int stt);
    void choinEnd();

    List<Ref<Node>> scenes;
    List<std::string> statics; ///< The opening state and the closing state.

private:
    void onStart() override;

    int _stt = 0;
};

/// Flips the question's card, brings it to the middle and grows its picture there. The card then goes home face down.
class sceneViewFlipFLop final : public Component {
public:
    static void describe(Schema& schema);

    void PlayGame(int stt);

    List<Ref<FlipFlopCard>> FlipCard;
    List<Ref<Node>> scenes;
    Vec3 current; ///< The card's own place while it is away.

private:
    void onStart() override;
    void bringCardToMiddle(int index);
    void growPicture(int index);
};

/// Holds every picture in an idle state of its animator, and the question's picture in another.
class StaticScene final : public Component {
public:
    static void describe(Schema& schema);

    /// All idle.
    void begin();
    void Play(int stt);

    List<Ref<Node>> scenes;
    List<std::string> status; ///< The idle state and the chosen state.
};

} // namespace lessons
