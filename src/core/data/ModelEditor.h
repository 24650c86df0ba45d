#pragma once

#include "core/ShuffleArray.h"
#include "core/data/LessonContent.h"
#include "core/sound/SoundSources.h"

namespace lessons::Model {

/// Holds the content of a review game or a level test, and shows one of its steps at a time.
class Editor final : public Component {
public:
    static void describe(Schema& schema);

    /// A copy of a packaged template at scale 1, parked out of sight until the lesson places it.
    static Ref<Node> createPrefab(Ref<Node> parent, std::string_view name);
    /// A copy of a packaged template at the origin.
    static Ref<Node> createPrefabSprite(std::string_view name);
    static List<Sound> clips(std::string_view folder) { return packaged::sounds(folder); }

    /// Shows that step's background and items, and hides those of the other steps.
    void GameAction(int CountStep);
    /// Makes that step's items glow, and no others. An item's glow is its second child.
    void GlowScene(int CountStep);
    void GlowClear();

    /// The first image with that id, and then two others chosen at random. `icheck` says that the ids are those of
    /// `ItemClick`s; otherwise they are those of `LearnTween::Click`s.
    List<Ref<Node>> getItems(std::string_view wordFilter, bool icheck) const;
    /// The clip of a `SOUNDEFFECT` name; empty for a name that `listSounds` lacks.
    Sound effectClip(std::string_view name) const;

    Ref<SoundSources> soundManager;
    Data data;
    Ref<Node> Heart; ///< Carries the heart-drop effect. Its first child is a label.
    Ref<Node> sub;   ///< The subtitle panel. Its first child is the label.
    Ref<Node> soundControl;
    Ref<Node> LineTip; ///< A review game's claw, if it has one; a level test's game panel.
    /// Where each effect lies in the first bank's `clipEffect`.
    EffectTable listSounds{{"help", 0},     {"click", 1}, {"effect", 2}, {"gameover", 3}, {"win", 4},
                           {"firework", 5}, {"jump", 6},  {"star", 7},   {"drop", 8},     {"clock", 10}};
    bool isNone = true;

private:
    static constexpr Vec3 outPos{0, 8000, 0};
};

} // namespace lessons::Model
