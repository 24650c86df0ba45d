#pragma once

#include "core/text/WordHighlight.h"

namespace lessons {

/// A page of the picture book. While it is read, the book is locked, its animations and its voice play, and the English
/// word that is being said is green among red ones. A Vietnamese line stands beside it.
class TuVung final : public Component {
public:
    static void describe(Schema& schema);

    void ReadContent();

    std::string stringTiengAnh;  ///< The English text.
    std::string stringTiengViet; ///< Its translation.
    Ref<Label> textTiengAnh;
    Ref<Label> textTiengViet;
    Sound VoiceTuVung;
    Sound HieuUngAmThanh;   ///< Optional. It follows the voice.
    float speedRead = 0.4F; ///< Seconds for each word.
    /// Optional: a packaged particle effect. The page's child 1 is hidden until the effect is over.
    std::string NamePrefabInResources;
    Ref<Node> viTriEffectXuatHien;             ///< Where the effect is placed.
    Ref<Node> GameObjStartTween;               ///< Optional. Its authored tween and path play with the reading.
    std::string nameThenWaitEffect = "an_keo"; ///< What the page's skeleton plays after the effect.

private:
    void onStart() override;

    void readContent();
    Routine playEffect();
    Routine speak();
    void highlight();
    void changeColor();
    void finishEffect();

    Ref<Label> textStart;
    WordHighlight words_{WordHighlight::Ending::Bare};
    Ref<Node> _eff; ///< The effect of the last reading.
};

/// Plays one animation of its node's skeleton after a delay, and then goes back to another.
class DelaySkeletonAnimation final : public Component {
public:
    static void describe(Schema& schema);

    Routine DelayAnimation();

    float delay = 0; ///< Seconds.
    std::string nameAnimationStart;
    int intLoop = 1;              ///< Plays of the first animation.
    float timeGiua2Animation = 0; ///< Seconds from its start to that of the second.
    std::string nameAnimationBack;
};

} // namespace lessons
