#pragma once

#include "core/ShuffleArray.h"
#include "core/data/DataEditor.h"
#include "core/feedback/CheckAndPopup.h"
#include "core/nodeLists.h"
#include "core/sound/SoundSources.h"

namespace lessons {

/// A `DataEditor` that also knows the lesson's panels, its sound channels and its right/wrong popup.
class DataEditorMore final : public DataEditor {
public:
    static void describe(Schema& schema);

    /// Hides all of `games`, then shows one.
    static void checkGameList(int stt, const List<Ref<Node>>& games) { showOnly(games, stt); }
    static std::string makeSpace(int missingWords) { return ShuffleArray::makeSpace(missingWords); }
    static void DestroyAll(Ref<Node> parent) { parent->destroyChildren(); }

    /// The clip of a `SOUNDEFFECT` name; empty for a name that `listSounds` lacks.
    Sound effectClip(std::string_view name) const;

    List<Ref<Node>> scenesGames; ///< By convention: intro, play, end.
    Ref<SoundSources> _soundManager;
    Ref<CheckAndPopup> control;
    /// Where each effect lies in the first bank's `clipEffect`.
    EffectTable listSounds{{"effect", 0}, {"no", 2},  {"click", 3},    {"jump", 3}, {"drop", 4}, {"gameover", 5},
                           {"star", 6},   {"win", 7}, {"firework", 8}, {"help", 9}, {"yes", 10}};
};

} // namespace lessons
