#pragma once

#include "core/Prelude.h"
#include "core/config.h"

namespace lessons {

/// Fades its picture in, again and again.
class Glow final : public Component {
public:
    /// The values of `type`.
    enum Kind { Lasting, ShakesAndGoes };

    static void describe(Schema& schema);

    int type = Lasting;
    float S = config::Delay / 2; ///< Seconds for each shake.
    float Loop = config::MOVE;   ///< Seconds for each fade.

private:
    void onStart() override;
};

/// A glow that waits before it begins.
class GlowByDelay final : public Component {
public:
    static void describe(Schema& schema);

    float time = 2.5F; ///< Seconds for each fade.
    float delay = 1;

private:
    void onStart() override;
};

} // namespace lessons
