#pragma once

#include "core/Prelude.h"

namespace lessons {

/// A memory card that opens and closes. Its first child is the front and its second the back; with fewer children it
/// does nothing. Opening turns the back's first child half round, so that child is authored mirrored.
class Card final : public Component {
public:
    static void describe(Schema& schema);

    /// After a pause the front turns away, and the back takes its place.
    void Open();
    /// After a pause the back turns away, and the card is reset.
    void Close();
    /// Front up and unturned, at once.
    void Reset();
    /// Shows the front or else the back, and returns that face.
    Ref<Node> close(bool isClose);

    List<Ref<Node>> cards; ///< The front and the back.
    bool IsLock = false;   ///< The card is open.
    int stt = 0;           ///< For the lesson.

private:
    void onCreate() override;
    void onStart() override;

    List<Vec3> _beginRotion;
};

/// A card that flips over once to show its back.
class FlipFlopCard final : public Component {
public:
    static void describe(Schema& schema);

    void FLipflop();
    /// Turns the front back to where it started.
    void conback();
    /// Front up and unturned, at once.
    void reset();

    List<Ref<Node>> cards; ///< The front and the back.

    // What lessons note on the card.
    int stt = 0;
    int sttSound = 0;
    bool click = false; ///< It has been tapped.
    Vec3 OldPos;
    bool IsAbove = false; ///< It lies in the upper row.
    bool _old = true;

private:
    void onStart() override;

    List<Vec3> _beginRotion;
};

} // namespace lessons
