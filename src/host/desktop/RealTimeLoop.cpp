#include "host/desktop/RealTimeLoop.h"

#include "developer/menu/SampleMenu.h"
#include "engine/assets/Decoding.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Scenes.h"
#include "platform/Services.h"

#include <algorithm>
#include <thread>

namespace desktop {
namespace {

using Kind = platform::InputEvent::Kind;

constexpr auto kFrame =
    std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(player::Player::kFrameSeconds));
/// After a longer stall the lesson loses time; it does not race to make it up.
constexpr int kMostFramesToCatchUp = 6;
/// After so many turns with nothing drawn and no event, each turn runs two frames: waking is most of what a still scene
/// costs. A third would let the sound card run dry.
constexpr int kTurnsBeforeDozing = 30;
constexpr double kMinimisedNapSeconds = 1;

} // namespace

bool RealTimeLoop::isFullScreenKey(const platform::InputEvent& event) {
    return event.kind == Kind::KeyDown &&
           (event.key == platform::Key::F11 || (event.key == platform::Key::Enter && event.alt));
}

double RealTimeLoop::now() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

void RealTimeLoop::giveHeadStart(player::Player& player, double mostSeconds) {
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(mostSeconds));
    const std::uint64_t handedBefore = engine::backgroundWorkHandedOver();
    for (int frame = 0; frame < kHeadStartFrames; ++frame) {
        const std::string scene = engine::scenes().active().name();
        const bool handedEarlier = engine::backgroundWorkHandedOver() != handedBefore;
        player.runFrame();
        // A scene that comes in once work handed to other threads is done, such as a stored lesson's, runs its own
        // frames as they are shown.
        if (handedEarlier && engine::scenes().active().name() != scene) {
            return;
        }
        player.awaitBackgroundWork(std::chrono::duration<double>(end - Clock::now()).count());
    }
}

void RealTimeLoop::run(player::Player& player, const std::function<void(const Turn&)>& afterTurn) {
    nextFrame_ = Clock::now();
    for (takeEvents(player); !stopped_; takeEvents(player)) {
        keepHomeButton(player);
        if (minimised_ && !player.hasWaitingCalls()) {
            player.services().input->wait(kMinimisedNapSeconds);
            nextFrame_ = Clock::now();
        } else {
            const Turn turn = runDueFrames(player);
            if (afterTurn) {
                afterTurn(turn);
            }
            if (stopped_) {
                break; // Rather than wait for a tick that nothing will use.
            }
            stillTurns_ = turn.drew ? 0 : std::min(stillTurns_ + 1, kTurnsBeforeDozing);
            // A frame that was left up for its pictures is followed as soon as they are in, rather than at the next
            // tick: the first frame of a scene comes to the screen sooner, and the frames go on in step from there.
            if (!turn.drew && engine::renderer().awaitsPictures() &&
                player.awaitBackgroundWork(std::chrono::duration<double>(nextFrame_ - Clock::now()).count())) {
                nextFrame_ = Clock::now();
            }
            std::this_thread::sleep_until(stillTurns_ == kTurnsBeforeDozing ? nextFrame_ + kFrame : nextFrame_);
        }
    }
}

void RealTimeLoop::takeEvents(player::Player& player) {
    while (const std::optional<platform::InputEvent> event = player.services().input->poll()) {
        if (event->kind == Kind::Quit) {
            stop();
        } else if (event->kind == Kind::Minimized || event->kind == Kind::Restored) {
            setMinimised(player, event->kind == Kind::Minimized);
        } else if (event->kind == Kind::KeyDown && event->key == platform::Key::Escape) {
            if (isMenuOpen()) {
                player.call("askToQuit");
            } else {
                leaveForMenu(player);
            }
            continue;
        } else if (isFullScreenKey(*event)) {
            fullScreen_ = !fullScreen_;
            player.services().display->setFullScreen(fullScreen_);
            continue;
        }
        if (!tapHome(player, *event)) {
            player.handle(*event);
        }
        stillTurns_ = 0;
    }
}

bool RealTimeLoop::tapHome(player::Player& player, const platform::InputEvent& event) {
    if (pointerHeldByHome_ && (event.kind == Kind::PointerMove || event.kind == Kind::PointerUp)) {
        pointerHeldByHome_ = event.kind != Kind::PointerUp;
        return true;
    }
    if (event.kind != Kind::PointerDown) {
        return false;
    }
    const HomeButton::Tap tap = home_->tap(event.x, event.y, player.services().display->size(), now());
    if (tap == HomeButton::Tap::Missed) {
        return false;
    }
    pointerHeldByHome_ = true;
    if (tap == HomeButton::Tap::Leaves) {
        leaveForMenu(player);
    }
    return true;
}

void RealTimeLoop::keepHomeButton(player::Player& player) {
    const bool shown = !isMenuOpen();
    const bool asking = home_->isAsking(now());
    if (shown != home_->isShown() || asking != homeAsking_) {
        home_->setShown(shown);
        homeAsking_ = home_->isAsking(now());
        player.handle(platform::InputEvent{.kind = Kind::Exposed}); // The frame is drawn again, with the button.
    }
}

void RealTimeLoop::leaveForMenu(player::Player& player) {
    menuShown_ = true;
    if (onLeaving) {
        onLeaving();
    }
    player.call("ComBackGame");
    player.call("Load", lessons::developer::SampleMenu::kScene);
    player.call("play"); // The lesson may have been left in a pause of its own.
}

bool RealTimeLoop::isMenuOpen() {
    return static_cast<bool>(engine::scenes().findScene("Menu"));
}

bool RealTimeLoop::askToQuit(player::Player& player) {
    if (menuShown_ && !isMenuOpen()) {
        leaveForMenu(player);
        return false;
    }
    stop();
    return true;
}

void RealTimeLoop::setMinimised(player::Player& player, bool minimised) {
    if (minimised != minimised_) {
        minimised_ = minimised;
        player.call(minimised ? "pause" : "play");
    }
}

RealTimeLoop::Turn RealTimeLoop::runDueFrames(player::Player& player) {
    const Clock::time_point now = Clock::now();
    nextFrame_ = std::max(nextFrame_, now - kMostFramesToCatchUp * kFrame);
    for (nextFrame_ += kFrame; nextFrame_ <= now; nextFrame_ += kFrame) {
        player.runFrame();
    }
    const bool drew = player.runAndDrawFrame();
    return {std::chrono::duration<double>(Clock::now() - now).count(), drew};
}

} // namespace desktop
