#pragma once

namespace engine {

/// Scenes give an ease by its number here, or by its name where a field lists `kEaseNames` as its choices.
enum class Ease {
    Default, ///< What authored tweens use when they name none: out-quad.
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr const char* kEaseNames =
    "Default Linear InSine OutSine InOutSine InQuad OutQuad InOutQuad InCubic OutCubic InOutCubic InQuart OutQuart "
    "InOutQuart InQuint OutQuint InOutQuint InExpo OutExpo InOutExpo InCirc OutCirc InOutCirc InElastic OutElastic "
    "InOutElastic InBack OutBack InOutBack InBounce OutBounce InOutBounce";

/// Maps the share of the time to the share of the way: exactly 0 at 0 and 1 at 1. An unknown ease is `Default`.
float eased(Ease ease, float time);

} // namespace engine
