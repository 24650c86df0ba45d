#pragma once

#include "core/data/ViewRecords.h"

namespace lessons {

/// Makes a mascot say a clip and play the move that goes with it, from a numbered table.
class RDMove final : public Component {
public:
    static void describe(Schema& schema);

    void play(int stt);

    Ref<AudioChannel> au; ///< The channel on this node.
    List<ClipByMove> clipByMove;
    bool isMute = false; ///< Lets entries loop their clip and, with `noneBegin`, one play by itself at the start.
    bool noneBegin = true;

private:
    void onCreate() override;
    void onStart() override;
};

} // namespace lessons
