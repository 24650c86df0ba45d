/*
 * Adds popups, sliding pictures, a tap mark and optional hearts to the steps of GapSentenceLesson.
 * The base class drives the overrides: askQuestion opens a question, rewardAnswer or noteMiss
 * follows a tap, revealAnswer gives the word away, and showAnswer completes the sentence. In the
 * review, showEnd brings each question back and tints the pictures whose entry in _checkResult is
 * false. controlNumber, PopUpEnd and ControlHeart are looked up on the node when needed, and their
 * part is skipped when they are absent.
 */
#include "lessons/movers1/steps/Movers01_04/Movers01_04.h"

#include "core/ShuffleArray.h"
#include "core/feedback/motions.h"
#include "core/nodeLists.h"
#include "core/widgets/hearts.h"
#include "lessons/movers1/steps/Movers01_04/companions.h"

namespace lessons::movers0104 {

namespace {

constexpr float kMissSeconds = config::CHANGE / 2;
constexpr float kPopupGrows = 0.5F;
constexpr float kSlideSeconds = 0.5F;
constexpr float kMarkJumpSeconds = 0.1F;
constexpr float kFlightSeconds = 0.5F;
constexpr float kRecapInterval = 6;
constexpr float kTintSeconds = 1;
constexpr Color kCyan{0, 1, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr int kMostPlaces = 3;

void growPopup(Ref<Node> popup) {
    popup->setLocalScale(0);
    tween::scale(popup, 1, kPopupGrows).ease(Ease::OutBack);
}

} // namespace

ENGINE_COMPONENT(Movers01_04, "Movers01_04");

// The pause after a found answer covers the flight and two further waits: config::MOVE + 0.5 + 2 *
// config::CHANGE. A revealed answer starts config::Delay late, so its pause includes that delay.
Movers01_04::Movers01_04()
    : GapSentenceLesson(
          {.sweep = kMissSeconds,
           .retry = kMissSeconds,
           .reveal = config::CHANGE,
           .nextStep = kMissSeconds,
           .finish = config::CHANGE},
          {.deal = {.seconds = config::MOVE},
           .found = {.seconds = kFlightSeconds, .changeAfter = config::MOVE + kFlightSeconds + 2 * config::CHANGE},
           .revealed = {.delay = config::Delay,
                        .seconds = kFlightSeconds,
                        .changeAfter = config::Delay + kFlightSeconds + config::CHANGE},
           .hasOneEnding = true}) {}

void Movers01_04::describe(Schema& schema) {
    GapSentenceLesson::describe(schema);
    schema.optional("isThreePos", &Movers01_04::isThreePos);
    schema.optional("NumberView", &Movers01_04::NumberView);
}

void Movers01_04::callSettings() {
    // The places are taken before the base settings run. The smallest of three bounds counts:
    // NumberView 5 with 8 buttons keeps 3 places, NumberView 3 with 2 buttons keeps 2.
    if (isThreePos) {
        for (int i = 0; i < std::min({NumberView, kMostPlaces, btnWords.count()}); ++i) {
            _oldPos.push_back(btnWords[i]->localPosition());
        }
    }
    GapSentenceLesson::callSettings();
}

bool Movers01_04::hasFailLimit() const {
    return !get<ControlHeart>();
}

void Movers01_04::startBegin() {
    // The popup grows with the first question, and stays out of sight until then.
    mainPopup->setLocalScale(0);
    GapSentenceLesson::startBegin();
}

void Movers01_04::slideIn(Ref<Node> picture) {
    flyIn(picture, {kWings.x, picture->localPosition().y, 0}, kSlideSeconds).ease(BrigeTween::ProTween);
}

void Movers01_04::askQuestion(int question) {
    GapSentenceLesson::askQuestion(question);
    growPopup(mainPopup);
    slideIn(actions[question]);
    if (const auto number = get<controlNumber>()) {
        number->readMonth(question);
    }
}

List<Ref<Node>> Movers01_04::threeFor(int /*question*/) const {
    // Outside three-button mode the list is empty. Otherwise the shuffle keeps the right button
    // from always taking the same slot.
    if (!isThreePos) {
        return {};
    }
    return ShuffleArray::shuffleGameObject(namedAndTwoOthers(btnWords, currentName));
}

void Movers01_04::rewardAnswer(int question) {
    sayWordOf(*clickGame);
    moveMarkOntoTapped(kMarkJumpSeconds);
    GapSentenceLesson::rewardAnswer(question);
}

void Movers01_04::noteMiss(int /*question*/) {
    sayWordOf(*clickGame);
    moveMarkOntoTapped(kMarkJumpSeconds);
    if (const auto hearts = get<ControlHeart>()) {
        // Hearts are counted from zero: the first miss has countFail 1 and breaks heart 0, so the
        // count must already include this miss.
        hearts->brokenHeart(countFail - 1);
    }
}

void Movers01_04::revealAnswer(int question) {
    // Speaks the right word, not the tapped one that clickGame holds.
    sayWordOf(*btnWords[question]);
    GapSentenceLesson::revealAnswer(question);
}

void Movers01_04::showAnswer(int question, bool wasFound) {
    // An answer that was given away gets the same text and sound, but no sparkle.
    if (wasFound) {
        sparkle();
    }
    textPopUp->setText(contentTwo[question]);
    _soundManager->SoundContentEnd(question);
    if (const auto number = get<controlNumber>()) {
        number->readAndViewContent(question);
    }
}

void Movers01_04::slideBoardAway() {
    BrigeTween::move(mcBroad, {kBoardAwayX, mcBroad->position().y, 0}, config::MOVE);
}

StepEnding Movers01_04::ending(bool isAllRight) const {
    StepEnding end = GapSentenceLesson::ending(isAllRight);
    end.review.interval = kRecapInterval;
    return end;
}

void Movers01_04::showEnd(int question) {
    growPopup(mainPopup);
    // Must come before show, or this picture would be hidden again with the others.
    hideReviewPictures();
    const Ref<Node> picture = actionFinishs[question];
    picture->show();
    slideIn(picture);
    if (const auto number = get<controlNumber>()) {
        number->readAndViewContentEnd(question);
    }
    _soundManager->SoundContentEnd(question);
    if (const auto popup = get<PopUpEnd>()) {
        popup->ShowPop(contentTwo[question]);
    }
    const auto image = picture->get<Graphic>();
    // A picture without a Graphic is shown untinted. Cyan is set at once as the colour from which
    // the tween runs to green.
    if (!_checkResult[_count] && image) {
        image->color = kCyan;
        tween::tint(picture, kGreen, kTintSeconds);
    }
}

} // namespace lessons::movers0104
