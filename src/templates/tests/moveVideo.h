#pragma once

#include "core/Prelude.h"

namespace lessons {

/// The small window of a talking character: gone at once when it falls silent, and growing back when it speaks.
class moveVideo final : public Component {
public:
    static void describe(Schema& schema);

    /// Opens the window, which is at its full size a second later.
    void change();
    /// Parks the window out of sight. The video in it plays on.
    void close();

    Vec3 _Scale{0.8F, 0.8F, 0.8F}; ///< Of the open window.

private:
    void onCreate() override;

    Vec3 _oldPos;
};

} // namespace lessons
