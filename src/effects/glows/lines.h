#pragma once

#include "core/Prelude.h"

// Outlines that point out a part of a picture.
namespace lessons {

/// An outline that glows until it is stopped. It starts hidden.
class LineGlow final : public Component {
public:
    static void describe(Schema& schema);

    void PlayLine();
    /// Also hides it.
    void StopTween();

    Ref<Node> line;

private:
    void onStart() override;
};

/// An outline that blinks three times and stays.
class TweenLine final : public Component {
public:
    static void describe(Schema& schema);

    void PlayLine();
    /// Also hides it.
    void Stop();

    Ref<Node> line;
};

/// Switches glowing outlines on one by one, and off all together.
class ControlLineEffect final : public Component {
public:
    static void describe(Schema& schema);

    void Play(int stt);
    void clear();

    List<Ref<LineGlow>> line;
};

/// Shows one blinking outline at a time. It hides the others' whole nodes, with whatever else is on them.
class ControlLineEffectGlow final : public Component {
public:
    static void describe(Schema& schema);

    void Play(int stt);

    List<Ref<TweenLine>> line;

private:
    void onStart() override;
    void hideLines();
};

} // namespace lessons
