#pragma once

#include "engine/events/Signal.h"
#include "engine/paint/BrushedGraphic.h"

namespace engine {

/// A cover that the finger rubs off to show what lies beneath. Whatever catches the pointer above it protects it.
class ScratchCard final : public BrushedGraphic {
public:
    enum class Mode { Erase, Restore };

    static void describe(Schema& schema);

    /// These two take up the node's present size and `shape`, and report nothing.
    void cover() { startOver(true); }
    void uncover() { startOver(false); }

    /// How much of the cover is gone, from 0 to 1.
    float progress() const { return 1 - inkedShare(); }
    /// Raises `progressed`, unless the card is completed.
    void reportProgress();

    Mode mode = Mode::Erase;  ///< In scenes: erase, or restore to brush the cover back on.
    bool isCompleted = false; ///< Set by a report that nothing is left.
    Signal<float> progressed; ///< After every move of the finger on it.

private:
    void onCreate() override { cover(); }
    void beginStroke() override { wasTouched_ = false; }
    void extendStroke(Vec2 from, Vec2 to) override;
    void strokesLaid() override { reportProgress(); }

    bool wasTouched_ = false;
};

} // namespace engine
