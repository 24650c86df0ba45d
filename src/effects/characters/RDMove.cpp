/*
 * Looks up a table entry by its position, then plays its clip on the node's channel and its move
 * on the skeleton, if there is one.
 */
#include "effects/characters/RDMove.h"

#include "core/ShuffleArray.h"
#include "engine/animation/Skeleton.h"

namespace lessons {

ENGINE_COMPONENT(RDMove, "RDMove");

void RDMove::describe(Schema& schema) {
    schema.required("clipByMove", &RDMove::clipByMove);
    schema.optional("isMute", &RDMove::isMute);
    schema.optional("noneBegin", &RDMove::noneBegin);
    schema.operation("play", &RDMove::play);
}

void RDMove::onCreate() {
    au = get<AudioChannel>();
}

void RDMove::onStart() {
    if (noneBegin && isMute) {
        // The front of the list serves as an index, so the table must not be empty here.
        play(ShuffleArray::createList(clipByMove.count()).front());
    }
}

void RDMove::play(int stt) {
    const ClipByMove& entry = clipByMove[stt];
    au->playClip(entry.clip);
    // Without isMute the channel keeps the loop setting it already had.
    if (isMute) {
        au->loop = entry.isLoop;
    }
    if (const auto skeleton = get<Skeleton>()) {
        skeleton->play(entry.Move);
    }
}

} // namespace lessons
