/*
 * Opens with the help clip and spaces out a mistake: the input stays closed for `config::MOVE`,
 * then the mistake is paid for, and a lost heart follows 0.1 later.
 */
#include "templates/questions/PartsLesson.h"

namespace lessons {
namespace {
constexpr float kHeartDelay = 0.1F;
}

void PartsLesson::setZQKEvent() {
    HeartsLesson::setZQKEvent();
    labelPictures();
    soundEffect("help");
}

void PartsLesson::checkFail() {
    showMistake();
    after(config::MOVE, [this] {
        openInput();
        payForMistake();
    });
}

void PartsLesson::lostHeart() {
    after(kHeartDelay, [this] { HeartsLesson::lostHeart(); });
}

} // namespace lessons
