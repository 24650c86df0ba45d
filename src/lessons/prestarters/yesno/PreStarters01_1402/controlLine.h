#pragma once

#include "effects/glows/lines.h"

namespace lessons::prestarters1402 {

/// Blinks the outline of the answered item, one at a time.
class controlLine final : public Component {
public:
    static void describe(Schema& schema);

    /// Stops and hides every outline.
    void Start();
    void clear() { Start(); }
    /// Blinks the outline of that item, and only that one.
    void PlayLine(int stt);

    List<Ref<TweenLine>> line; ///< One for each item.

private:
    void onStart() override { Start(); }
};

} // namespace lessons::prestarters1402
