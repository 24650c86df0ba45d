#pragma once

#include "core/Prelude.h"

namespace lessons {

/// Whack-a-rabbit. One rabbit at a time pops out of a hole, holding the next word or a bomb. A whacked word shows its
/// card and is spoken; a whacked bomb costs a life, and the child may play on without any.
class DapThoController final : public Component {
public:
    /// A word to find.
    struct Animation {
        static void describe(Schema& schema);

        std::string name; ///< The pop-up animation in which the rabbit holds this word.
        int id = 0;       ///< Of its card.
    };

    /// A word's card. Its `id` is also its place in the list.
    struct Sprite {
        static void describe(Schema& schema);

        Picture sprite;
        Sound audio;
        int id = 0;
    };

    static void describe(Schema& schema);

    static void ShuffleString(List<Animation>& words);
    /// Brings the next rabbit.
    void PlayGame();
    /// Sinks a rabbit that nobody has whacked, that many seconds after it began to rise.
    Routine DelayTroiLen(Ref<Node> rabbit, float timeOut);
    void stopSinking() { sinking_.stop(); }
    void whack(Node& rabbit);
    /// Shows the card of the present word.
    void ClickTrueTho();
    Routine DelayShowTuVung(int id);

    static inline Ref<DapThoController> instance;

    Ref<Node> ParentTho; ///< Its children are the holes, and child 1 of each is its rabbit.
    Ref<Label> TextMangSong;
    Ref<Node> ShowTuVung;             ///< Hidden. Its child 0 is the card, at scale 0.
    List<Animation> ListNameAnimtion; ///< The words still to find, the present one first.
    List<Sprite> ListSpriteTuVung;
    bool Done = false; ///< A rabbit that sinks by itself brings no other.
    int MangSong = 3;  ///< Lives left.
    Sound soundClickTrueTho;
    Sound soundClickFalseBoom;
    Ref<Node> wellDone; ///< Hidden scenery that is shown when no word is left.

private:
    void onCreate() override { instance = this; }
    void onStart() override;

    void loseLife();

    RunningRoutine sinking_;
    int soChildTho = 0; ///< The number of holes.
};

/// A rabbit, which is whacked by a press on its circle collider.
class ClickTho final : public Component {
private:
    void onColliderDown(const Pointer& /*pointer*/) override { DapThoController::instance->whack(node()); }
};

} // namespace lessons
