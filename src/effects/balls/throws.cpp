/*
 * Moves balls and lesson items with tweens, and tries out a thrower's poses. Both kinds of ball
 * fly through throwAlong, which sounds the owner's clips at the waypoints. DotBall flies its own
 * node, then hides it and dispatches an event. Baket first plays a timed run-up, tells its human
 * each stage and then throws a separate ball along one of four paths. TestAmin works apart from
 * this, from held keys alone.
 */
#include "effects/balls/throws.h"

#include "core/config.h"
#include "core/events/LearnEvent.h"
#include "core/feedback/motions.h"

namespace lessons {

namespace {
constexpr int kLastRisingWaypoint = 2;
constexpr float kRunUpSeconds = 2 * config::MOVE + config::Delay;
constexpr float kSlideSeconds = 1.5F;

/// The values of the thrower's "run".
enum Pose { Running = 0, Standing = 1, Landing = 3, Turning = 4, Releasing = 5 };

/// Sounds one of `clips` on the channel of `owner` at every waypoint.
Tween throwAlong(const List<Vec3>& path, float seconds, Ref<Node> ball, Component& owner, const List<Sound>& clips) {
    // Waypoints 0 to 2 sound clips[0] and later ones clips[1], so a path of two points, such as
    // the default Pos, does not reach the second clip. The callback holds its own copy of the list
    // but a reference to the owner, which must therefore outlive the flight.
    return tween::path(ball, path, seconds).eachWaypoint(owner, [&owner, clips](int waypoint) {
        owner.get<AudioChannel>()->playClip(clips[waypoint <= kLastRisingWaypoint ? 0 : 1]);
    });
}
} // namespace

ENGINE_COMPONENT(DotBall, "DotBall");

void DotBall::describe(Schema& schema) {
    schema.required("clips", &DotBall::clips);
    schema.optional("Pos", &DotBall::Pos);
    schema.optional("TimeMove", &DotBall::TimeMove);
}

void DotBall::onStart() {
    tween::pause(node());
    // A ball that is shown and thrown in one step is in the air before it starts.
    flight_.resume();
}

void DotBall::begin() {
    // The tween is kept in a field because begin may run before onStart, which pauses the node's
    // tweens and then has to resume this one.
    flight_ = throwAlong(Pos, TimeMove, node(), *this, clips).then(this, [this] {
        node().hide();
        dispatch(LearnEvent::EVENTITEMSSTEP, node());
    });
}

ENGINE_COMPONENT(TestAmin, "TestAmin");

void TestAmin::call(int /*pose*/) {}

void TestAmin::onFrame() {
    static constexpr std::pair<Key, Pose> kPoseKeys[] = {
        {Key::W, Running}, {Key::A, Standing}, {Key::Space, Landing}, {Key::B, Turning}, {Key::Z, Releasing}};
    // The first held key in table order wins: W and Z together set 0. With no key held, "run"
    // keeps its last value.
    for (const auto& [key, pose] : kPoseKeys) {
        if (input::isKeyDown(key)) {
            get<Animator>()->setInteger("run", pose);
            return;
        }
    }
}

ENGINE_COMPONENT(Baket, "Baket");

// clang-format off
Baket::Baket()
    : leftNo{{-0.2062297F, -2.600655F}, {-0.2517934F, 1.209301F}, {-0.9684743F, 4.127791F}, {-2.803378F, 3.306692F},
             {-4.509504F, 1.803701F}, {-6.485728F, 2.496612F}, {-6.337393F, -2.674717F}, {-7.865761F, -0.3788556F},
             {-8.753294F, -2.918471F}, {-10.40804F, 0.4481922F}},
      leftYes{{-0.2062297F, -2.600655F}, {-0.2517934F, 1.209301F}, {-0.9684743F, 4.127791F}, {-3.824264F, 3.281792F},
              {-4.534403F, 1.903299F}, {-4.618258F, -0.9893347F}, {-6.337393F, -2.674717F}, {-7.865761F, -0.3788556F},
              {-8.753294F, -2.918471F}, {-10.40804F, 0.4481922F}},
      rightNo{{-0.2062297F, -2.600655F}, {-0.00279665F, 0.01411939F}, {0.8989962F, 2.459516F}, {2.59984F, 4.178179F},
              {4.180464F, 1.8784F}, {5.988986F, 3.119102F}, {6.236917F, -1.952627F}, {7.024213F, 0.7914267F},
              {8.203349F, -2.420479F}, {13.0474F, 0.2738951F}},
      rightYes{{-0.2062297F, -2.600655F}, {-0.00279665F, 0.01411939F}, {1.376957F, 2.521858F}, {4.303872F, 2.391024F},
               {4.409055F, 0.3613971F}, {4.575886F, -2.034556F}, {5.746226F, -0.7950752F}, {7.294364F, -2.471171F},
               {10.1517F, -1.650275F}} {}
// clang-format on

void Baket::describe(Schema& schema) {
    schema.required("human", &Baket::human);
    schema.required("ball", &Baket::ball);
    schema.required("clips", &Baket::clips);
    schema.optional("leftNo", &Baket::leftNo);
    schema.optional("leftYes", &Baket::leftYes);
    schema.optional("rightNo", &Baket::rightNo);
    schema.optional("rightYes", &Baket::rightYes);
    schema.optional("TimeMove", &Baket::TimeMove);
    schema.optional("beginPos", &Baket::beginPos);
    schema.optional("s", &Baket::s);
    schema.operation("begin", &Baket::begin);
    schema.operation("moveDrop", &Baket::moveDrop);
}

void Baket::onStart() {
    human->call(Standing);
}

void Baket::begin() {
    human->call(Standing);
    after(config::MOVE, [this] { human->call(Running); });
    // This delay counts from the call of begin, not from the step above. The values of beginPos, s
    // and TimeMove are read when it ends, so a change made during the run-up still affects this
    // throw.
    after(kRunUpSeconds, [this] {
        human->call(Releasing);
        // Must come before moveDrop, which throws the ball from wherever it is.
        ball->setPosition(beginPos);
        moveDrop(s);
    });
}

void Baket::moveDrop(int N) {
    // The order must match the enum Throw, because N is used as the index: LeftScore is 1 and
    // picks leftYes. N has to lie between 0 and 3.
    const List<List<Vec3>> paths{leftNo, leftYes, rightNo, rightYes};
    throwAlong(paths[N], TimeMove, ball, *this, clips).then(this, [this] { human->call(Landing); });
}

ENGINE_COMPONENT(BakeMoveCart, "BakeMoveCart");

void BakeMoveCart::describe(Schema& schema) {
    schema.required("bakes", &BakeMoveCart::bakes);
    schema.required("pos", &BakeMoveCart::pos);
}

void BakeMoveCart::PlayMove(int stt) {
    // OutBack carries the item slightly past its goal before it settles there.
    moveOnto(bakes[stt], pos, kSlideSeconds).ease(Ease::OutBack);
}

} // namespace lessons
