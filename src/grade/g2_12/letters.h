#pragma once

#include "core/Prelude.h"

namespace lessons::g2_12 {

/// A letter that stays unseen until it is revealed.
class LetterHide_G2_12 final : public Component {
public:
    static void describe(Schema& schema);

    void playEffect();
    /// The end of the reveal. The letter stays as it is.
    void stopEff() {}
    void reset();

    Ref<Label> txt;
    std::string cha;
    bool open = false;

private:
    void onStart() override { txt->node().hide(); }
};

/// What a letter tile stands for.
class Letter_G2_12 final : public Component {
public:
    static void describe(Schema& schema);

    Ref<Label> txt;
    std::string ch;
    int id = 0;
};

} // namespace lessons::g2_12
