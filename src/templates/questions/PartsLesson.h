#pragma once

#include "templates/questions/HeartsLesson.h"

namespace lessons {

/// A lesson with hearts in which things are found in a picture. It has no mark: the mascot alone answers a wrong tap.
class PartsLesson : public HeartsLesson {
protected:
    void setZQKEvent() override;
    void checkFail();

private:
    void lostHeart() override;
};

} // namespace lessons
