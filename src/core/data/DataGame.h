#pragma once

#include "core/Prelude.h"

namespace lessons {

namespace common {

struct Question {
    static void describe(Schema& schema);

    Sound audioclip;
    std::string stringQuestion;
    Picture sprite;
    int id = 0;
};

struct Item {
    static void describe(Schema& schema);

    Picture sprite;
    Sound audioclip;
    Color color;
    int id = 0;
};

} // namespace common

/// A place that an item can be put.
struct PosPlace {
    static void describe(Schema& schema);

    Picture sprite;
    int id = 0;
};

/// One level of a mini-game whose levels are scene data.
struct DataGame {
    static void describe(Schema& schema);

    common::Question ques;
    List<common::Item> item;
    List<PosPlace> posPlace;
};

} // namespace lessons
