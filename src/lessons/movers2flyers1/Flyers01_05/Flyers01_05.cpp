/*
 * Leads a walker over a map in numbered steps. PlayGame() picks the circle to find and names its
 * place; a tap on that circle moves the walker and brings out the balloons, and the right balloon
 * leads through changeScene() to the next step. A wrong circle puts _count and _Row back to 0,
 * while wrong balloons only use up the tries of the step. Delayed actions of a route go through
 * later(), which drops them once route_ has moved on.
 */
#include "lessons/movers2flyers1/Flyers01_05/Flyers01_05.h"

#include "core/Brige.h"
#include "core/ShuffleArray.h"
#include "core/relays/ItemClick.h"
#include "effects/balls/Ball.h"
#include "engine/animation/Animator.h"
#include "lessons/movers2flyers1/Flyers01_05/BallChoin.h"

namespace lessons::flyers01_05 {

namespace {
// CheckOnItemGame() tells circles from balloons by these names alone, so they must match the item
// names letter for letter.
constexpr const char* kCircle = "cricle";
constexpr const char* kBalloon = "choinBall";
constexpr const char* kGoHome = "Go home!";
constexpr int kHomeStep = 9;
constexpr int kDropClip = 4;
constexpr int kPraiseClip = 1;
constexpr int kPraiseChannel = 3;
constexpr float kInstructionVoiceDelay = 1.2F;
constexpr float kAnswerVoiceAfter = 1.5F;
constexpr float kAnswerVoiceDelay = 0.7F;
constexpr float kWalk = 1;
constexpr float kThinkAfter = 3;
constexpr float kPulseScale = 1.2F;
constexpr float kPulseSeconds = 0.5F;
constexpr int kPulses = 20;

bool coinToss() {
    return ShuffleArray::createList(2)[0] == 0;
}

void act(Node& walker, std::string_view mood) {
    walker.get<Animator>()->play(mood);
}
} // namespace

ENGINE_COMPONENT(BallChoin, "BallChoin");
ENGINE_COMPONENT(Flyers01_05, "Flyers01_05");

Flyers01_05::Flyers01_05() = default;

void Flyers01_05::describe(Schema& schema) {
    BoardLesson::describe(schema);
    schema.required("countNumber", &Flyers01_05::countNumber);
    schema.operation("checkFail", &Flyers01_05::checkFail);
}

void Flyers01_05::later(float seconds, std::function<void()> step) {
    // The route number is captured when the step is scheduled. A step scheduled on route 2 does
    // nothing if a restart has made it 3 by the time it is due.
    after(seconds, [this, route = route_, step = std::move(step)] {
        if (route == route_) {
            step();
        }
    });
}

void Flyers01_05::startBegin() {
    openPlayPage();
    Node& walker = itemGame(kWalker);
    // restartRoute() sends the walker back to this point, so it has to be stored before the first
    // move.
    walker.get<ItemClick>()->oldPos = walker.localPosition();
    if (popup()) {
        popup()->comeBack();
    }
    if (const auto balloons = get<BallChoin>()) {
        // The words are handed over before Play(), and the balloons are then put away until a
        // circle has been found.
        balloons->words = BoardLesson::content().contentAnswer;
        balloons->Play();
        balloons->DeActiveBallons();
    }
    later(TIMEDELAY * 0.5F, [this] { PlayGame(); });
    startMusic();
}

std::string Flyers01_05::checkIdCurrent(int step) {
    const auto id = [step](int row) { return concat(step, row); };
    switch (step) {
    case 0:
        return id(coinToss() ? 0 : 1);
    case 1:
    case 2:
    case 3:
    case 5:
    case 7:
        // On these steps the row stays or grows by one: at step 2 on row 1 the id is "21" or "22".
        return id(coinToss() ? _Row : _Row + 1);
    case 4:
    case 6:
    case 8: {
        // Here the row stays or falls by one, and on the bounding row it must fall. If
        // countNumber[4] is 3, a walker on row 3 gets "42", and one on row 2 gets "41" or "42".
        const int row = _Row == countNumber[step] || coinToss() ? _Row - 1 : _Row;
        // A walker on the first row stays on it: there is no row above the map.
        return id(std::max(row, 0));
    }
    // The last step tosses no coin: the row alone decides which home is right, and that home
    // pulses as a hint.
    case kHomeStep: {
        const auto pulse = [this](int item) {
            tween::scale(itemGame(item), kPulseScale, kPulseSeconds).ease(Ease::InElastic).repeat(kPulses);
        };
        if (_Row == 0) {
            pulse(kHomeOfRow0);
            return "90";
        }
        if (_Row == 1 || _Row == 2) {
            pulse(kHomeOfRows1And2);
            return "91";
        }
        if (_Row == 3) {
            pulse(kHomeOfRow3);
            return "92";
        }
        return "";
    }
    default:
        return "";
    }
}

std::string Flyers01_05::findById(const std::string& id) const {
    std::string place;
    for (const Ref<Node>& circle : itemGame(kMap).children()) {
        if (const auto click = circle->get<ItemClick>(); click && click->id == id) {
            // A circle's place is the name of its first child. The loop does not stop at a match,
            // so a later circle with the same id wins.
            place = circle->child(0).name();
        }
    }
    return place;
}

int Flyers01_05::placeIndex() const {
    // A negative search result becomes 0, so the callers then use the first place.
    return std::max(ShuffleArray::findIdbyContent(content, BoardLesson::content().contents), 0);
}

void Flyers01_05::PlayGame() {
    // The found circle belongs to one step only; left in place, it could make tapCircle() ignore a
    // tap in the next step or route.
    found_.clear();
    sweep();
    const int step = _count;
    _checkid = checkIdCurrent(step);
    std::string instruction = kGoHome;
    if (step < kHomeStep) {
        // At the home step content is left alone and keeps the last place visited.
        content = findById(_checkid);
        const int place = placeIndex();
        instruction = dataEditor->choinWordClip(0)[place] + content + ".";
        sounds()->SoundRead(SoundSources::kReading, clips().clipOne[place], kInstructionVoiceDelay);
    }
    if (popup()) {
        itemGame(kBubble).show();
        if (!content.empty()) {
            popup()->playReadByPopup({instruction, ""}, 0);
        }
    }
    itemGame(kAfterCircle).hide();
    later(TIMEPPLAY, [this] { openInput(); });
    _countFail = 0;
    itemGame(kWalker).get<Animator>()->restart("none");
}

void Flyers01_05::CheckOnItemGame(Node& item) {
    // Gamelock must be true for a tap to count: it is the open state of the input, not the closed
    // one.
    if (isHome_ || !ZQKEvent::Gamelock) {
        return;
    }
    if (item.name() == kCircle) {
        tapCircle(item);
    } else if (item.name() == kBalloon) {
        popBalloon(item);
    }
}

void Flyers01_05::tapCircle(Node& circle) {
    const std::string& id = circle.get<ItemClick>()->id;
    // The input opens again for the balloons while the circles can still be tapped. Without this
    // return, a second tap on the found circle would schedule its follow-up again. Another circle
    // still counts as wrong and restarts the route.
    if (!found_.empty() && id == found_) {
        return; // the walker is there already
    }
    closeInput();
    Node& walker = itemGame(kWalker);
    // An empty _checkid matches nothing, not even a circle whose own id is empty.
    if (id != _checkid || _checkid.empty()) {
        soundEffect("no");
        popup()->NoPlayEvent();
        act(walker, "sad");
        restartRoute();
        return;
    }
    const int step = _count;
    tween::move(walker, circle.position(), kWalk).ease(Ease::InElastic);
    // The second character of the id is the new row: "42" gives 2. This holds only while step and
    // row are single digits.
    _Row = id[1] - '0';
    if (step < kHomeStep) {
        content = circle.child(0).name();
    }
    // Once home, the route is over: a later tap must not start it again.
    isHome_ = step >= kHomeStep;
    popup()->YesPlayEvent();
    act(walker, "smile");
    soundEffect("yes");
    found_ = id;
    later(kThinkAfter, [this, step] {
        playEffect(kDropClip);
        openInput();
        itemGame(kAfterCircle).show();
        act(itemGame(kWalker), "think");
        // Home has no balloon to pop, so the turn ends here after a pause.
        if (step >= kHomeStep) {
            later(config::CHANGE, [this] { changeScene(); });
            return;
        }
        if (const auto balloons = get<BallChoin>()) {
            balloons->PlayGameBall();
        }
        popup()->playReadByPopup({"", ""}, 0);
    });
}

void Flyers01_05::restartRoute() {
    // The count goes up first, which cancels everything the old route still had waiting in
    // later().
    ++route_;
    _count = 0;
    _Row = 0;
    hideBalloons();
    Node& walker = itemGame(kWalker);
    tween::moveLocal(walker, walker.get<ItemClick>()->oldPos, kWalk)
        .ease(Ease::InElastic)
        .then(this, [this, route = route_] {
            // The walk's end is not scheduled through later(), so it compares the route itself. If
            // another restart came during the walk, only the newest walk starts the game.
            if (route == route_) {
                later(TIMEDELAY * 0.5F, [this] { PlayGame(); });
            }
        });
}

void Flyers01_05::hideBalloons() {
    if (const auto balloons = get<BallChoin>()) {
        balloons->DeActiveBallons();
    }
}

void Flyers01_05::popBalloon(Node& balloon) {
    if (const auto ball = balloon.get<Ball>()) {
        ball->Boom();
    }
    closeInput();
    soundEffect("gun");
    const int place = placeIndex();
    const std::string& answer = BoardLesson::content().contentAnswer[place];
    Label& flying = labelOf(itemGame(kAnswerLabel));
    // The balloon is judged by its caption, since all the balloons share one name.
    if (captionOf(balloon).text() != answer) {
        flying.setText("");
        soundEffect("no");
        popup()->NoPlayEvent();
        later(config::MOVE, [&balloon] { balloon.hide(); });
        ++_countFail;
        // The miss must be counted before this call, because checkFail() decides by the new total.
        checkFail();
        return;
    }
    flying.setText(answer);
    // The label takes over the balloon's position, so the word seems to leave the balloon and fly
    // to its place in the line.
    itemGame(kAnswerLabel).setPosition(balloon.position());
    hideBalloons();
    tween::move(itemGame(kAnswerLabel), itemGame(kAnswerPlace).position(), kWalk)
        .ease(Ease::InElastic)
        .then(this, [this, answer] {
            sounds()->SoundRead(kPraiseChannel, clips().clipEffect[kPraiseClip], kAnswerVoiceDelay);
            popup()->YesPlayEvent();
            labelOf(itemGame(kAnswerLabel)).setText("");
            itemGame(kAfterCircle).hide();
            hideBalloons();
            popup()->playReadByPopup({answer, ""}, 0);
        });
    later(kAnswerVoiceAfter,
          [this, place] { sounds()->SoundRead(SoundSources::kReading, clips().clipTwo[place], kAnswerVoiceDelay); });
    // This runs on its own clock and does not wait for the flight to end. The result is noted
    // first, and the next turn follows TIMEDELAY later.
    later(config::CHANGE, [this] {
        _checkResult.checks.push_back(true);
        later(TIMEDELAY, [this] { changeScene(); });
    });
}

void Flyers01_05::checkFail() {
    // With a FAILMAX of 3, the first and second misses reopen the input; the third notes a failed
    // step and moves on.
    if (_countFail < FAILMAX) {
        later(config::CHANGE * 0.5F, [this] { openInput(); });
        return;
    }
    _checkResult.checks.push_back(false);
    hideBalloons();
    later(config::CHANGE * 0.5F, [this] { changeScene(); });
}

void Flyers01_05::changeScene() {
    ++_count;
    // The length of countNumber sets the number of steps: ten entries give steps 0 to 9, and the
    // last of these is the walk home.
    if (_count < countNumber.count()) {
        later(TIMEDELAY, [this] { PlayGame(); });
    } else {
        later(TIMEDELAY, [this] { finishGame(); });
    }
}

void Flyers01_05::finishGame() {
    // Only the call that claims the ending goes on, so the end page and the call to the host are
    // not repeated.
    if (!claimEnding()) {
        return;
    }
    if (popup()) {
        popup()->PlayEnd();
    }
    sweep();
    pages()[kEndPage]->show();
    if (const auto host = get<Brige>()) {
        after(config::Delay, [host] { host->Call(); });
    }
    playEffect(kFinishClip);
}

} // namespace lessons::flyers01_05
