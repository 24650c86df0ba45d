/*
 * Hands the list of ends to the `StandFinishTVPreStarters01_10` board and leaves the turns to
 * `TwoTapLesson`.
 */
#include "lessons/prestarters/PreStarters01_10.h"

#include "effects/boards/scene/collectionBoards.h"

namespace lessons::prestarters01_10 {

ENGINE_COMPONENT(PreStarters01_10, "PreStarters01_10");

void PreStarters01_10::showResults(const List<int>& ListEnds) {
    handTo<StandFinishTVPreStarters01_10>(ListEnds);
}

} // namespace lessons::prestarters01_10
