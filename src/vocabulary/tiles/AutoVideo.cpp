/*
 * Fills the canvas with video tiles in random order and gives each its clip path and the shared
 * player. The tiles then play by themselves through `videoAutoRun`; this component only listens
 * for the end of a clip, if `isAuto` is set when it starts.
 */
#include "vocabulary/tiles/AutoVideo.h"

#include "core/BrigeTween.h"
#include "core/ShuffleArray.h"
#include "core/events/LearnEvent.h"
#include "engine/scene/Scenes.h"
#include "engine/video/VideoDisplay.h"
#include "vocabulary/tiles/videoAutoRun.h"

namespace lessons {

ENGINE_COMPONENT(AutoVideo, "AutoVideo");
ENGINE_COMPONENT(AutoVideo, "com.common.videoControl.vocabs.AutoVideo");

void AutoVideo::describe(Schema& schema) {
    schema.optional("subLink", &AutoVideo::subLink);
    schema.optional("maxVideo", &AutoVideo::maxVideo);
    schema.optional("isVocabSub", &AutoVideo::isVocabSub);
    schema.optional("isAuto", &AutoVideo::isAuto);
}

void AutoVideo::onCreate() {
    player = scenes().findNode("MediaPlayer")->get<VideoPlayer>();
    const Ref<Node> canvas = scenes().findNode("Canvas");
    // The shuffled order decides only which tile is made first. If it begins with 4, the first
    // tile gets "5.mp4" and is stored in `links[4]`, so `links` stays in clip order.
    const List<int> order = ShuffleArray::createList(maxVideo);
    links.resize(order.size());
    for (const int clip : order) {
        Node& tile = createPrefab(canvas, isVocabSub ? "videovocabSub" : "videovocab");
        // Clips count from 0 and file names from 1: clip 0 becomes "/PreMini/U01/1.mp4" with the
        // default folder.
        tile.get<videoAutoRun>()->subvideo = concat(subLink, clip + 1, ".mp4");
        tile.get<VideoDisplay>()->player = player;
        links[clip] = tile;
    }
}

void AutoVideo::onStart() {
    if (isAuto) {
        player->events.connect(this, [](VideoPlayer::Event event) {
            if (event == VideoPlayer::Event::Finished) {
                dispatch(LearnEvent::VOCABS, "Finish");
            }
        });
    }
}

Node& AutoVideo::createPrefab(Ref<Node> parent, std::string_view name) {
    Node& copy = *BrigeTween::createPrefab(parent, name);
    copy.setLocalScale(1);
    return copy;
}

} // namespace lessons
