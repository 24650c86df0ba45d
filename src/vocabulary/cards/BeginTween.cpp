/*
 * Shows how to use the cards, with a guide figure, moving pointers and spoken help. `Type` picks
 * the course in Start(): a greeting where the guide and a pointer drop in, a lesson of three
 * swipes, or a reminder with one pointer. onCreate() must come first, as it loads the clips for
 * that type and stores the home places the others return to. Greeting clips wait for each other
 * through sayInTurn(), while help and the reminder play theirs at once.
 */
#include "vocabulary/cards/BeginTween.h"

#include "core/BrigeTween.h"
#include "core/config.h"
#include "core/nodeLists.h"
#include "core/sound/WaitingClip.h"
#include "engine/animation/Particles.h"
#include "vocabulary/playAloud.h"

namespace lessons {

namespace {

// These numbers index MoveA, `homes_` and kSwipeEnds alike, so a new order has to be made in all
// of them.
enum Part { kGuide, kLeft, kDown, kRight };
// The order of the three clips loaded in onCreate(). A reminder loads a single clip, so there only
// index 0 is valid.
enum Clip { kRightClip, kDownClip, kLeftClip };

constexpr float kGuideScale = 20;
constexpr Vec3 kOverhead{0, 700};
constexpr float kLiftSeconds = 0.01F;
constexpr float kGrowSeconds = 0.1F;
constexpr float kGuideDropsAt = 1.5F;
constexpr float kPointerDropsAt = 2;
constexpr float kWelcomeAt = 3.5F;

// The guide never swipes; its empty entry keeps the other indices in step.
constexpr Vec3 kSwipeEnds[] = {{}, {-615, 134}, {-17, -608}, {715, 134}}; ///< By part.
constexpr float kSwipeSeconds = 1.5F;
constexpr int kFlashChild = 1;
constexpr int kShortPasses = 2;
// At 1.5 seconds a pass this is 30000 seconds, more than eight hours, so the pointer in effect
// never stops.
constexpr int kLastPasses = 20000;

} // namespace

ENGINE_COMPONENT(BeginTween, "BeginTween");
// The same class under a second name, so data with either name finds it.
ENGINE_COMPONENT(BeginTween, "com.vocabs.TouchVideo.BeginTween");

void BeginTween::describe(Schema& schema) {
    schema.required("MoveA", &BeginTween::MoveA);
    schema.optional("audio", &BeginTween::audio);
    schema.optional("Type", &BeginTween::Type);
    schema.operation("Begin", &BeginTween::Begin);
    schema.operation("help", &BeginTween::help);
    schema.operation("welcome", &BeginTween::welcome);
}

void BeginTween::onCreate() {
    const auto helpClip = [](std::string_view name) { return packaged::sound(concat("Audio/help/", name)); };
    if (Type == kGreeting || Type == kThreeSwipes) {
        clips = {helpClip("right"), helpClip("down"), helpClip("left")};
    } else {
        clips = {helpClip("rightType2")};
    }
    BrigeTween::createPrefab(MoveA[kGuide], "Prefabs/BoneUI/Quibo");
    // The new guide is taken to be child 0, so its holder should have no children of its own
    // before this.
    Node& guide = MoveA[kGuide]->child(0);
    guide.setLocalScale(kGuideScale);
    guide.setLocalPosition({});
    // Has to precede Start(), which lifts parts away from these places.
    homes_ = localPositionsOf(MoveA);
}

void BeginTween::Start() {
    if (Type == kGreeting) {
        common();
        dropIn(kGuide, kGuideDropsAt);
        dropIn(kLeft, kPointerDropsAt);
        after(kWelcomeAt, [this] { welcome(); });
    } else if (Type == kThreeSwipes) {
        stopPointers();
        help();
    } else if (Type == kReminder) {
        stopPointers();
        playSound(clips[0]);
        point(kLeft).repeat(kLastPasses);
    }
}

void BeginTween::common() {
    // At scale 0 the jump overhead is not seen. The parts are full size again after 0.1 seconds,
    // long before the first drop at 1.5.
    for (const int part : {kGuide, kLeft}) {
        tween::moveRect(MoveA[part], kOverhead, kLiftSeconds).ease(Ease::InOutElastic);
        MoveA[part]->setLocalScale(0);
        tween::scale(MoveA[part], 1, kGrowSeconds).ease(Ease::InBounce);
    }
}

void BeginTween::dropIn(int part, float afterSeconds) {
    const auto land = [this, part] {
        // The part's number also picks the clip: the guide lands with clips[0] and the left
        // pointer with clips[1]. welcome() follows with clips[2].
        sayInTurn(clips[part]);
        if (const auto particles = MoveA[part]->childCount() > 0 ? MoveA[part]->child(0).get<Particles>() : nullptr) {
            particles->play();
        }
    };
    tween::moveLocal(MoveA[part], homes_[part], config::MOVE)
        .ease(Ease::InOutElastic)
        .after(afterSeconds)
        .then(this, land);
}

void BeginTween::welcome() {
    sayInTurn(clips[kLeftClip]);
}

void BeginTween::sayInTurn(Sound clip) {
    // The same clip asked for again starts over, as it would have.
    if (audio && audio->isPlaying() && audio->playingName() != clip.name()) {
        // `audio` is known to be set here, which awaitAudio() relies on when it reads the
        // channel's name.
        run(awaitAudio(std::move(clip)));
    } else {
        playSound(std::move(clip));
    }
}

Routine BeginTween::awaitAudio(Sound clip) {
    WaitingClip waiting(clip.name(), audio->node().name());
    // Of several waiting, the first to look finds the channel free and takes it; the others wait on.
    co_await waitUntil([this] { return !audio || !audio->isPlaying(); });
    waiting.settle();
    // Keep this in the same step as the end of the wait: another co_await between them would let a
    // second waiting clip take the channel.
    playSound(std::move(clip));
}

void BeginTween::stopPointers() {
    for (int part = 0; part < MoveA.count(); ++part) {
        // The swipes repeat, so a pointer put home without this would be carried off again.
        tween::cancel(MoveA[part]);
        MoveA[part]->setLocalPosition(homes_[part]);
    }
}

void BeginTween::help() {
    // Written from last to first, as each stage captures the next; the order on screen is right,
    // down, left. Each explain() sits inside a lambda so that its clip and pointer start only when
    // the stage before is over. All three clips must be loaded.
    const auto left = [this] { explain(kLeft, kLeftClip).repeat(kLastPasses); };
    const auto down = [this, left] { explain(kDown, kDownClip).repeat(kShortPasses).then(this, left); };
    explain(kRight, kRightClip).repeat(kShortPasses).then(this, down);
}

// Returns the tween still open, so that the caller sets the passes and what follows. The flash
// goes once, after config::Delay, while the swipes continue.
Tween BeginTween::explain(int pointer, int clip) {
    playSound(clips[clip]);
    after(config::Delay, [this, pointer] { MoveA[pointer]->child(kFlashChild).hide(); });
    return point(pointer);
}

Tween BeginTween::point(int pointer) {
    // Only the pointers take turns; the guide stays as it is.
    for (const int part : {kLeft, kDown, kRight}) {
        MoveA[part]->setShown(part == pointer);
    }
    MoveA[pointer]->child(kFlashChild).show();
    return tween::moveRect(MoveA[pointer], kSwipeEnds[pointer], kSwipeSeconds).after(config::MOVE);
}

void BeginTween::playSound(Sound clip) {
    playAloud(audio, std::move(clip));
}

} // namespace lessons
