#pragma once

#include "core/Prelude.h"
#include "engine/animation/Skeleton.h"

namespace lessons::flyers01_12 {

/// One worm in its hole, played by the skeleton on the first child of its first child: "none" at rest, "Down" to pop
/// out and back, "yes" when hit. The end of a pop, or of a hit that cut a pop short, tells the field to go on.
class Worm final : public Component {
public:
    /// -1 loops for ever.
    void Play(std::string_view animation, int times);

    Ref<Skeleton> armature;

private:
    void onCreate() override;
    void onStart() override;
    void onHide() override;
    void onShow() override;
    void complete(const std::string& animation);

    bool hitInPop_ = false;
};

/// A field of worms that pop out one at a time, never the same one twice in a row, for as long as it is shown.
class WormController final : public Component {
public:
    /// Plays one pop, a second after every worm has gone back to rest.
    void random();

    List<Ref<Worm>> worms; ///< Its children's, found when it is first shown.
    List<int> rd;          ///< The order over the worms; its first entry pops next.

private:
    void onCreate() override;
    void onShow() override;
    void onHide() override;
    void hearPopEnded(const Payload& payload);
    void hearHit(const Payload& payload);

    unsigned round_ = 0; ///< Tells a pop that was due before the field was hidden.
};

/// A decorative figure that plays "normal" now and then.
class sau final : public Component {
private:
    void onStart() override;
    void again(float seconds);
};

} // namespace lessons::flyers01_12
