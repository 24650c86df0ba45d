#pragma once

#include "core/Prelude.h"

namespace lessons {

/// The sounds of a drag game: one as it opens, and the wrong-answer sound for every item event.
class MutiDrag final : public Component {
public:
    static void describe(Schema& schema);

    Ref<AudioChannel> source;
    Sound incorrect;
    Sound buttonDrop;
    Sound reload;

private:
    void onCreate() override;
    void onStart() override;

    void onItem(const Payload& payload);
};

} // namespace lessons
