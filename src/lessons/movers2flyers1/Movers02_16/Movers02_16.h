#pragma once

#include "templates/itemevent/BoardLesson.h"

namespace lessons::movers02_16 {

/// Toy soldiers carry words. A figure says a sentence, and the child taps the soldier whose word completes it: the
/// soldier marches up and fires. On a right word every soldier cheers and the target goes up in flames; on a wrong
/// one they all look sad. Then the soldier marches home. The wrong answers are counted over the whole run: once
/// `FAILMAX` have been given, a wrong answer ends its question.
class Movers02_16 final : public BoardLesson {
public:
    Movers02_16();
    static void describe(Schema& schema);

    /// What every soldier does at once: 0 notes its home and stands, 1 goes home and stands, 2 is sad, 3 cheers.
    void setSoldierState(int state);

private:
    /// The entries of `ItemGame`.
    enum Item { kTarget = 6, kFigure = 7, kFiringPlace = 11, kShot = 12 };

    void prepare() override;
    void PlayGame() override;
    void CheckOnItemGame(Node& item) override;
    void showResults(const List<int>& ListEnds) override;

    void arrive(Ref<Node> soldier, int asked);
    void fire(Ref<Node> soldier, int asked);
    void judge(Ref<Node> soldier, int asked);
    void marchHome(Ref<Node> soldier);

    const List<Ref<Image>>& soldiers() const { return content().image; }
    Animator& animatorOf(int item) const { return *itemGame(item).get<Animator>(); }
};

} // namespace lessons::movers02_16
