#pragma once

#include "core/Prelude.h"

namespace lessons::movers01_21 {

/// A figure that comes back with each question, over two things of that question, and drops a third at the child's
/// right sentence. The things come in three equal runs, one thing of each question in each.
class ControlMove final : public Component {
public:
    static void describe(Schema& schema);

    /// Keeps both, sends the figure off to the right and hides every thing.
    void begimStart(const List<Ref<Node>>& games, Ref<Node> figure);
    /// Shows the first two things of question `stt` and brings the figure back.
    void BeginMove(int stt);
    /// Shows the third thing of the question last shown and drops it onto `target`.
    void checkDrop(Ref<Node> target);
    void clear();

    List<Ref<Node>> _games;
    Vec3 _begin; ///< The figure's own place.
    Ref<Node> _cheese;
    int _count = 0; ///< The question last shown.

private:
    int thirdLength() const { return _games.count() / 3; }
};

} // namespace lessons::movers01_21
