#pragma once

#include "core/Prelude.h"

namespace lessons {

/// A subtitle that appears, plays its text animation and shrinks away. Its first child is the label.
class Sub final : public Component {
public:
    void call(const std::string& content);
    /// Shows the text that it has once more.
    void read();
};

/// Keeps a label cut short before its first full stop.
class fixContent final : public Component {
public:
    static void describe(Schema& schema);

    Ref<Label> fixText;

private:
    void onFrame() override;
};

/// The caption of a result card or of a replay button.
class Replay final : public Component {
public:
    static void describe(Schema& schema);

    void setcontentText(const std::string& str);

    Ref<Label> txtContent;
};

} // namespace lessons
