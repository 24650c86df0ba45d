#pragma once

#include "templates/questions/PartsLesson.h"

namespace lessons {

/// One part of a picture that is to be completed.
struct PosToPos {
    static void describe(Schema& schema);

    /// Flies the part to its place, where it turns into its finished form.
    void Play() const;

    Ref<Node> begin;      ///< What the child taps.
    Ref<Node> end;        ///< The finished form.
    Ref<Node> checkPoint; ///< Where it flies.
};

/// Lists the parts of one question's picture.
class SceneChoin final : public Component {
public:
    static void describe(Schema& schema);

    List<PosToPos> posToPos;
};

/// Multiple choice: the child taps every part that the question names, and each flies into the picture. A part's node
/// is named after the question's word, and its `ItemClick.id` is its number in the `SceneChoin`.
class ManyChoin final : public PartsLesson {
public:
    static void describe(Schema& schema);

    int typeMove = 0; ///< Not read.

private:
    void startBegin() override;
    void CheckOnItemGame(Node& item) override;
    std::optional<int> rating() const override { return std::nullopt; }

    void PlayGame();
    void YesCommon();
    void changeScene();

    int _countScene = 0; ///< Parts found in the present question.
    Ref<SceneChoin> _sceneChoin;
};

} // namespace lessons
