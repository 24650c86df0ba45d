#pragma once

#include "core/Prelude.h"

namespace lessons {

/// A drop target that reports itself on `EVENTITEMS` when the pointer enters it after a drag has ended, while the input
/// is open.
class EndMove final : public Component {
public:
    static void describe(Schema& schema);

    int Id = 0;
    bool Male = false; ///< Who is in its picture.

private:
    void onPointerEnter(const Pointer& pointer) override;
    void onTriggerEnter(Node& other) override;
};

} // namespace lessons
