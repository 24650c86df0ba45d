#pragma once

#include "grade/shop/ShopPlay.h"

// "Have you got any sandwiches?": a food shop with six of the ten foods on its counter.
namespace lessons::g3_07 {

extern grade::App App_g3_07;

class Guest_g3_07 final : public grade::ShopGuest {
public:
    Guest_g3_07() : ShopGuest({}) {}
};

class Sence2_g3_07 final : public grade::ShopPlay {
public:
    Sence2_g3_07();

private:
    std::string question(int word) const override;
    bool speaksSecondSet(int guest) const override;
};

class Sence3_g3_07 final : public grade::ShopEnding {
public:
    Sence3_g3_07() : ShopEnding(App_g3_07) {}
};

} // namespace lessons::g3_07
