#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Label;

/// A frame round a line of text, such as a speech bubble: the graphics of its node and of the nodes below, but the
/// label's own, are drawn only while the label shows something to read. A bubble that a lesson empties goes with its
/// words, and stays away while it is empty, whatever switches its graphics on.
class TextFrame final : public Component {
public:
    static void describe(Schema& schema);

    Ref<Label> label; ///< By default the first label below its node.

private:
    void onStart() override;
    void onShow() override;
    void onLateFrame() override;

    void follow();
    /// Switches off each graphic of the frame that something switched on.
    void keepUnframed();

    std::optional<bool> framing_; ///< Whether the frame is drawn, once that is settled.
    std::string judgedText_;      ///< The label's text when `framing_` was settled.
};

} // namespace engine
