/*
 * Runs a lesson of listening and tapping, one turn at a time. PlayGame picks the asked entry,
 * notes its text and clip for the board, and opens the input when the clip starts, half of
 * TIMEPPLAY into the turn. A tap then reaches CheckOnItemGame, which either reads the entry again
 * and changes the scene, or opens the input for another try. One index, question(), ties the
 * texts, clips, pictures and button names together, so those lists must keep the same order.
 */
#include "lessons/starters1/Starters01_11/Starters01_11.h"

#include "core/nodeLists.h"
#include "effects/boards/scene/StandFinishTVFlyers01_07.h"

namespace lessons::starters0111 {

namespace {
constexpr float kPictureSeconds = 0.5F;
constexpr float kVerdictSeconds = 0.5F;
constexpr float kRereadSeconds = config::CHANGE * 0.5F;
} // namespace

ENGINE_COMPONENT(Starters01_11, "Starters01_11");

Starters01_11::Starters01_11()
    : BoardLesson({.effects = effectsWithDropAt(6), .logsUnknownNames = true, .beforeFinish = {config::CHANGE}}) {}

void Starters01_11::PlayGame() {
    const int asked = question();
    sweep();
    fadeInFindRect();
    itemGame(kHiddenEachTurn).hide();
    // Every turn counts as found, whatever the taps.
    decideTurn(true);
    _checkResult.contentsOne.push_back(content().contents[asked]);
    _checkResult.clips.push_back(clips().clipOne[asked]);
    showPicture(asked);
    after(TIMEPPLAY * 0.5F, [this, asked] {
        narrate(clips().clipOne[asked]);
        openInput();
    });
    showText(asked);
    speakScene(asked, content().image);
}

void Starters01_11::showText(int asked) {
    if (popup()) {
        popup()->PlayByStyle({content().contents[asked], ""});
    }
}

void Starters01_11::speakScene(int sttgame, const List<Ref<Image>>& images) {
    for (const Ref<Image>& image : images) {
        image->node().hide();
    }
    // The chosen reference is copied into the callback, which therefore does not rely on the
    // caller's list still being there.
    after(kPictureSeconds, [shown = images[sttgame]] { shown->node().show(); });
}

void Starters01_11::CheckOnItemGame(Node& item) {
    // A tap whose claim is refused ends here, before it can play a sound or count as a miss.
    if (!claimAnswer()) {
        return;
    }
    closeInput();
    const int asked = question();
    if (item.name() == content().btnWords[asked]) {
        soundEffect("yes");
        after(kVerdictSeconds, [this] { popup()->YesPlayEvent(); });
        after(kRereadSeconds, [this, asked] {
            narrate(clips().clipOne[asked]);
            showText(asked);
            // Counted from this second reading, so the scene changes one full config::CHANGE after
            // the right tap: half before the reading and half after.
            after(kRereadSeconds, [this] { changeScene(); });
        });
    } else {
        soundEffect("no");
        after(kVerdictSeconds, [this] {
            popup()->NoPlayEvent();
            openInput();
        });
        ++_countFail;
    }
}

void Starters01_11::showResults(const List<int>& ListEnds) {
    if (const auto board = boardPage().get<StandFinishTVFlyers01_07>()) {
        // The board goes by step, and takes step k for the k-th question of the content.
        board->PlayEnd(ListEnds, notedByQuestion(), dataEditor);
    } else {
        captionOrReport(_countFail > 0);
    }
}

} // namespace lessons::starters0111
