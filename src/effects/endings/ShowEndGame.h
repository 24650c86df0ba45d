#pragma once

#include "core/data/ViewRecords.h"

namespace lessons {

/// A recap of a lesson's sentences. Every seven seconds a group of things flies onto a picture while its question and
/// answer are read. After the last group the host is told, if the node has a `Brige`.
class ShowEndGame final : public Component {
public:
    static void describe(Schema& schema);

    void play(Sound clip) { audio->playClip(std::move(clip)); }
    /// Reads a group's question, and then its answer.
    Routine readCcontent(int id);

    List<Sound> clipquestion;
    List<Sound> clipanswer;
    List<GameObjects> games; ///< Each of `begin` flies to its partner in `end`, which then takes its place.
    Ref<Node> replay;        ///< Hidden until the recap is over.
    Ref<AudioChannel> audio; ///< The channel on this node.

private:
    void onStart() override;

    void showGroup(int group);
    void finish();
};

} // namespace lessons
