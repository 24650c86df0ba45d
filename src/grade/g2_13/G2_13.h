#pragma once

#include "grade/bedroom/BedroomEnding.h"
#include "grade/bedroom/BedroomPlay.h"

// The bedroom sentences again, with a bookcase, three stools, an armchair, a fan and a carpet.
namespace lessons::g2_13 {

extern grade::App App_g2_13;

class Sence2_g2_13 final : public grade::BedroomPlay {
public:
    Sence2_g2_13();
};

class Sence3_g2_13 final : public grade::BedroomEnding {
public:
    Sence3_g2_13();
};

} // namespace lessons::g2_13
