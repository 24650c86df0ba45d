#pragma once

#include "engine/widgets/Button.h"
#include "minigames/quiz/QuizGame.h"

namespace lessons {

/// Catching fireflies. Each carries an answer's picture on a little board, and the child drags the right ones into the
/// bottle, in any order.
class GameBatDomDom final : public QuizGame {
public:
    GameBatDomDom() : QuizGame({.needsRightAnswer = true}) {}
    static void describe(Schema& schema);

    Ref<Button> btnHelp; ///< Repeats the announcement.
    Template DomDom;     ///< A firefly.
    Ref<Node> PoolItem;
    List<Ref<Node>> ListPosInstan; ///< Where each firefly comes from.
    List<Ref<Node>> ListPosMoveTo; ///< Where it settles.
    Ref<Node> EffDomDom;           ///< The glow round a caught one.
    Sound AudioClipTwinkle;

private:
    void setUp() override;
    void onLateFrame() override;
    int roomForAnswers() const override;

    Routine LoadWave() override;
    void addFirefly(int index, const ItemInfo& item);
    void ShowItemByItem();

    void DropDomDom(Ref<Node> obj, Picture sprite, Sound clip, std::string text);
    void DoneShowItem() { CheckCountItemTrue(); }
    void CheckCountItemTrue();
    void CheckWave() { nextRoundAfterTransition(); }

    Ref<Node> glowing_;
};

} // namespace lessons
