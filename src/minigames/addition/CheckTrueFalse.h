#pragma once

#include "core/Prelude.h"

namespace lessons::com::zqk::mathG3::G3U01 {

/// Judges the sum that the child has built. A right one brings fireworks and the result board. A wrong one brings
/// rain, sends the digits back to their tiles and asks for the same sum again.
class CheckTrueFalse final : public Component {
public:
    static void describe(Schema& schema);

    void CheckKetQua();

    static inline Ref<CheckTrueFalse> instance;

    Ref<Node> TrueFalse; ///< Child 0 is the right mark and child 1 the wrong one; both are hidden.
    Ref<Node> Character; ///< The mascot's stage.

private:
    void onCreate() override;

    Routine CharacterDung();
    Routine CharacterSai();
    Routine DelaySai();
    /// The mascot plays the move, and then stands.
    Routine act(std::string move) const;
    void sendDigitsHome();

    Ref<Node> rainEff;
    Ref<Node> fireworkEff;
    RunningRoutine reaction_;
};

} // namespace lessons::com::zqk::mathG3::G3U01
