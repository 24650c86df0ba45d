#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Label;

/// A frame round a line of text, such as a speech bubble: the graphics of its node and of the nodes below, but the
/// label's own, are drawn only while the label shows some text. A bubble that a lesson empties goes with its words.
class TextFrame final : public Component {
public:
    static void describe(Schema& schema);

    Ref<Label> label; ///< By default the first label below its node.

private:
    void onStart() override;
    void onShow() override;
    void onLateFrame() override;

    void follow();

    std::optional<bool> framing_; ///< Whether the frame is drawn, once that is settled.
};

} // namespace engine
