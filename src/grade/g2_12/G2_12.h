#pragma once

#include "grade/bedroom/BedroomEnding.h"
#include "grade/bedroom/BedroomPlay.h"

// "There are two blankets in my bedroom", with blankets, pillows, a curtain, a lamp and a mirror.
namespace lessons::g2_12 {

extern grade::App App_G2_12;

class Sence2_G2_12 final : public grade::BedroomPlay {
public:
    Sence2_G2_12();
};

class Sence3_G2_12 final : public grade::BedroomEnding {
public:
    Sence3_G2_12();
};

} // namespace lessons::g2_12
