/*
 * Turns a step's choice and its item into one line number, which then picks the text, both clips
 * and the cat's place.
 */
#include "effects/boards/card/SceneEndsMovers01_03.h"

#include "core/feedback/motions.h"
#include "core/widgets/wordAids.h"

namespace lessons {
namespace {
constexpr int kChoiceOfFirstHalf = 3;
} // namespace

ENGINE_COMPONENT(SceneEndsMovers01_03, "SceneEndsMovers01_03");

void SceneEndsMovers01_03::describe(Schema& schema) {
    CardBoard::describe(schema);
    schema.required("popups", &SceneEndsMovers01_03::popups);
}

void SceneEndsMovers01_03::PlayEnd(const List<int>& ListEnds, const List<std::string>& contens,
                                   const List<std::string>& contentAnswer, const List<int>& checkThisDone) {
    // Stored before the base call, because that starts the replay whose steps read it.
    _checkThisDone = checkThisDone;
    CardBoard::PlayEnd(ListEnds, contens, contentAnswer);
}

void SceneEndsMovers01_03::showStep(int step, int item) {
    const int line = _checkThisDone[step] == kChoiceOfFirstHalf ? item : item + ItemEnds.count();
    soundEnd->playbegin(line);
    txts[0]->setText(_contents[line]);
    get<WordControl>()->PosCat(line);
    pop(popups[0]);
    playCharacters();
    answerAfter(kEarlyAnswer, line);
    if (hasTwoLabels()) {
        // The same delay as in answerAfter, so the second bubble pops as the closing narration
        // starts.
        after(TIMEWAIT * kEarlyAnswer, [this] { pop(popups[1]); });
    }
}

} // namespace lessons
