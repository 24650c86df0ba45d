#pragma once

#include "core/Prelude.h"
#include "engine/events/Signal.h"

namespace lessons {

/// How the menus and the small parts of a quiz game report to its controller. A listener goes with its owner.
struct GameEvent {
    // The menus
    static inline Signal<> DoneShowItem;
    static inline Signal<> DoneTransition;
    static inline Signal<int> PlaySoundGameOver; ///< With the number of stars, after the last has appeared.

    // Slice order
    static inline Signal<> CheckDoneGameSlice;
    static inline Signal<> PlaySoundWhenChangeSlice;

    // Letter tracing
    static inline Signal<Ref<Node>> ListItemEnter; ///< With the guide point that the pointer entered.
    static inline Signal<bool> ShowEffectDoneChar;
    static inline Signal<> DoneScratch;
    static inline Signal<> PlaySoundWhatIsThis;

    // The speaking runner
    static inline Signal<bool> HitChuongNgaiVat; ///< True on hitting an obstacle, false once the stumble is over.
    static inline Signal<Ref<Node>> HitTrung;    ///< With the egg.
    static inline Signal<> OnGround;

    static inline Signal<Ref<Node>> ClawHitItem;                             ///< With the item that the claw touched.
    static inline Signal<Ref<Node>> HitItemGameGhepChuThanhTu;               ///< With what the car bumped into.
    static inline Signal<Ref<Node>> HitItemBongBong;                         ///< With the bubble that was tapped.
    static inline Signal<Ref<Node>, Picture, Sound, std::string> DropDomDom; ///< A right firefly is in the bottle.
    static inline Signal<> DropGameDanhVan;                                  ///< A letter is in its right slot.
    static inline Signal<Ref<Node>, bool> HitXeng; ///< With the chest that was dug, and whether it is the right one.
};

} // namespace lessons
