#pragma once

#include "core/Prelude.h"

namespace lessons {

class TweenLine;

/// Shows the picture of the current question, out of one for each.
class sceneView final : public Component {
public:
    static void describe(Schema& schema);

    /// Hides every picture.
    void begin();
    void Play(int stt);

    List<Ref<Node>> scenes;
    bool ViewBegin = false; ///< For the lesson: show the picture with the question, not only with the answer.
};

/// Hides the pictures that the lesson passes in and, after a pause, shows one. A later call does not cancel that.
class viewScreen final : public Component {
public:
    static void describe(Schema& schema);

    void PlayNoneRandom(int stt, const List<Ref<Node>>& scenes);
    /// A picture that carries an `Effects::SceneMove` appears with its arrow for `isArrow`.
    void PlaySetArrow(int stt, const List<Ref<Node>>& scenes, bool isArrow);
    /// Also blinks that line on every picture; each carries a `controlViewScreen`.
    void Play(int stt, const List<Ref<Node>>& scenes, int randomLine);
    /// Blinks that line of the `controlViewScreen` on this node.
    void PlayEnd(int randomLine);
    /// Stops the lines on the pictures of the last call.
    void stopLine();

    float timeDelay = 1.5F; ///< Seconds.

private:
    List<Ref<Node>> _scenes;
};

/// Blinks one of the lines drawn on a picture.
class controlViewScreen final : public Component {
public:
    static void describe(Schema& schema);

    void clear();
    void Play(int choin);

    List<Ref<TweenLine>> line;
};

} // namespace lessons
