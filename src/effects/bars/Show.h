#pragma once

#include "core/Prelude.h"

namespace lessons {

/// A row of dark eggs on a win screen, which light up with the score: the second always, then the first, then all.
class Show final : public Component {
public:
    static void describe(Schema& schema);

    void getPercent(float vsize);

    List<Ref<Node>> eggs; ///< At least two, each with an image.

private:
    void onStart() override;
    void paint(int egg, Color color);
};

} // namespace lessons
