#pragma once

#include "grade/shop/ShopPlay.h"

// "Do you have a tent?": a shop of travel and camping things, on the food shop's game.
namespace lessons::g3_16 {

extern grade::App App_g3_16;

class Guest_g3_16 final : public grade::ShopGuest {
public:
    Guest_g3_16() : ShopGuest({.bubbleSeconds = config::Delay, .barSeconds = 20, .barRestarts = false}) {}
};

class Sence2_g3_16 final : public grade::ShopPlay {
public:
    Sence2_g3_16();

    static void describe(Schema& schema);

    /// The ending, after a pause.
    void callend() { endSoon(); }

private:
    std::string question(int word) const override;
    bool speaksSecondSet(int guest) const override;
};

/// Also a notice that says how the mission went.
class Sence3_g3_16 final : public grade::ShopEnding {
public:
    Sence3_g3_16() : ShopEnding(App_g3_16) {}

    static void describe(Schema& schema);

    Ref<Node> btnNoite; ///< With the label "Text".

private:
    void showResult(bool won) override;
};

} // namespace lessons::g3_16
