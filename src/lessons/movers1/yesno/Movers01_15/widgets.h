#pragma once

#include "core/widgets/WordButtons.h"
#include "templates/yesno/replyBoards.h"

namespace lessons::movers0115 {

/// The replies "true" and "false" to a sentence about a picture, on answers that stand at two fixed places.
class choinRandomTrueFalse final : public ReplyBoard {
public:
    static void describe(Schema& schema);

    /// The right reply is the second of `words` for a false sentence.
    void play(int stt, bool ischeck);
    /// Says reply `stt`, and hides the answers a moment later. The reply does not fly.
    void PlaySound(int stt);

    List<Vec3> beginPos; ///< The two places of the answers.
    Sound soundSave;     ///< The clip of the reply that was said last.

private:
    void onStart() override;
};

/// A picture for each content, which first stands and then acts out the sentence or something else. Each has an
/// animator with the states "begin", "true" and "false".
class sceneViewStatic final : public Component {
public:
    static void describe(Schema& schema);

    void Play(int stt);
    void choin(bool isCheck, int stt);

    List<Ref<Node>> scenes;

private:
    void onStart() override;
};

/// Two word balloons that wander: the word of a true sentence and the word of a false one.
class DoBall final : public WordButtons {
public:
    static void describe(Schema& schema);

    /// Opens the stage for content `stt`, and the input with it. The right balloon is the second for a false sentence.
    void PlayGameBall(int stt, bool isCheck);
    void StopBall();

    List<std::string> wordOnes; ///< For each content, the word that a false sentence wants.
    Ref<Node> ballCurrent;      ///< The right balloon of the present stage.
    int MAXBALL = 2;

private:
    void onStart() override;
};

} // namespace lessons::movers0115
