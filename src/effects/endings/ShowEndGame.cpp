/*
 * Lays the recap out as one timeline in onStart: each group is shown and given its seconds, and
 * then finish reveals the replay button and tells the host. showGroup starts the reading and the
 * flights together, and neither holds up the timeline. A group's number also indexes both clip
 * lists, and each entry of begin needs a partner at the same index in end.
 */
#include "effects/endings/ShowEndGame.h"

#include "core/Brige.h"
#include "core/BrigeTween.h"
#include "core/config.h"

namespace lessons {

ENGINE_COMPONENT(ShowEndGame, "ShowEndGame");

void ShowEndGame::describe(Schema& schema) {
    schema.required("clipquestion", &ShowEndGame::clipquestion);
    schema.required("clipanswer", &ShowEndGame::clipanswer);
    schema.required("games", &ShowEndGame::games);
    schema.required("replay", &ShowEndGame::replay);
}

void ShowEndGame::onStart() {
    constexpr float kGroupSeconds = 7;
    audio = get<AudioChannel>();
    replay->hide();
    Steps timeline = steps();
    for (int group = 0; group < games.count(); ++group) {
        for (const Ref<Node>& landed : games[group].end) {
            // Done during the layout, not at the group's turn, so that the partners of later
            // groups are not seen early.
            landed->setLocalScale(0);
        }
        timeline.then([this, group] { showGroup(group); }).wait(kGroupSeconds);
    }
    timeline.then([this] { finish(); });
}

void ShowEndGame::showGroup(int group) {
    run(readCcontent(group));
    for (int index = 0; index < games[group].begin.count(); ++index) {
        const Ref<Node> flying = games[group].begin[index];
        const Ref<Node> landed = games[group].end[index];
        BrigeTween::move(flying, landed->position(), config::Delay).then(this, [flying, landed] {
            landed->setLocalScale(1);
            flying->setLocalScale(0);
        });
    }
}

Routine ShowEndGame::readCcontent(int id) {
    co_await nextFrame();
    play(clipquestion[id]);
    // Both clips share one channel, so the answer has to wait until the question has finished.
    co_await waitUntil([this] { return !audio->isPlaying(); });
    play(clipanswer[id]);
}

void ShowEndGame::finish() {
    replay->show();
    tellHost(*this, config::Delay);
}

} // namespace lessons
