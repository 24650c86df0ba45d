#pragma once

#include "core/Prelude.h"

namespace lessons::movers02_03 {

/// Before the questions, a board names each word of frequency in turn, from "never" on, with one bar more than the
/// word before it.
class Frequency final : public Component {
public:
    static void describe(Schema& schema);

    /// Shows the board, and a word every few seconds; the board leaves a moment after the last.
    void Play(const List<std::string>& contents);
    /// Shows as many bars as words have been named, and names the next.
    void PlayMove();

    List<Ref<Node>> moveItems; ///< The bars, from the shortest.
    Ref<Label> txtcontent;
    Ref<Node> broad;
    List<std::string> _contents;
    int _count = 0; ///< The words named so far.

    static constexpr float kWordSeconds = 6; ///< From one bar's growth to the next.

private:
    void onStart() override;
};

} // namespace lessons::movers02_03
