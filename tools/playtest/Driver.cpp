/*
 * Turns gestures into input events for the session and runs frames so that the game can take them
 * in. A gesture first finds its point, through `reach` if it must touch the target or `locate` if
 * it only goes there, and both wait while frames run. Then `pressAt`, `slideTo` and `release` work
 * on shared state: `finger_` is where the pointer was last put, and `held_` the node that was
 * pressed. The questions, such as `sees` and `canTap`, run no frames.
 */
#include "playtest/Driver.h"

#include "engine/draw/Renderer.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "playtest/Masher.h"
#include "playtest/Sight.h"

#include <algorithm>

namespace playtest {

using namespace engine;
using Kind = platform::InputEvent::Kind;

namespace {

constexpr float kSwipeSeconds = 0.1F;

// Points are in screen coordinates throughout the driver and become window coordinates only here.
platform::InputEvent pointerEvent(Kind kind, Vec2 screen) {
    const Vec2 window = renderer().screenToWindow(screen);
    return {.kind = kind, .x = window.x, .y = window.y};
}

} // namespace

Driver::Driver(Options options) : Session(options), mashSeed_(options.seed) {}

Aim Driver::reach(const Target& target) {
    Aim aim;
    const auto inReach = [&] {
        // Replaced at each attempt, so a failure names the obstacle that was there last.
        aim = Sight().aim(target);
        return static_cast<bool>(aim);
    };
    if (!runUntil(inReach, kReachSeconds)) {
        throw Failure(concat("cannot reach \"", target.name, "\": it ", aim.obstacle));
    }
    return aim;
}

Vec2 Driver::locate(const Target& target) {
    if (target.point) {
        return *target.point;
    }
    // Asks only that the node is there, not that a finger can reach it, so a covered target still
    // serves as a place to drop on.
    if (!runUntil([&] { return !Sight::candidates(target).empty(); }, kReachSeconds)) {
        throw Failure(concat("cannot find \"", target.name, "\": it ", Sight::absence(target)));
    }
    // A slot often bears the name of the piece that belongs in it.
    const List<Ref<Node>> nodes = Sight::candidates(target);
    // With the held piece and its slot both found, the slot wins, whichever comes first. If the
    // held node is the only one, its own middle is used.
    const auto other = std::ranges::find_if(nodes, [this](const Ref<Node>& node) { return node != held_; });
    return Sight().middleOf(other == nodes.end() ? *nodes[0] : **other);
}

void Driver::pressAt(Vec2 point) {
    finger_ = point;
    send(pointerEvent(Kind::PointerDown, finger_));
    frames();
}

void Driver::slideTo(Vec2 point, float seconds) {
    const Vec2 start = finger_;
    // At least one step, so that zero seconds still sends a move, straight to the end. With four
    // steps the finger goes 1/4, 2/4, 3/4 and then exactly all the way.
    const int steps = std::max(1, framesIn(seconds));
    for (int step = 1; step <= steps; ++step) {
        finger_ = mix(start, point, static_cast<float>(step) / static_cast<float>(steps));
        send(pointerEvent(Kind::PointerMove, finger_));
        frames();
    }
}

void Driver::press(const Target& target) {
    const Aim aim = reach(target);
    // Begun only once the target is reached, so the wait for it comes before the action.
    beginAction();
    held_ = aim.node;
    pressAt(aim.point);
}

void Driver::moveTo(const Target& target, float seconds) {
    slideTo(locate(target), seconds);
}

void Driver::release() {
    held_ = nullptr;
    send(pointerEvent(Kind::PointerUp, finger_));
    frames();
}

void Driver::tap(const Target& target) {
    press(target);
    // The finger stays with a target that is on the move.
    if (const Sight sight; held_ && !sight.reaches(*held_, finger_)) {
        // If no new aim is found either, the finger lifts where it went down.
        if (const Aim aim = sight.aim(held_)) {
            finger_ = aim.point;
        }
    }
    release();
}

void Driver::tapTogether(const Target& first, const Target& second) {
    // Both are found before anything is sent, because `reach` may run frames, and these would part
    // the two taps.
    const Vec2 points[] = {reach(first).point, reach(second).point};
    beginAction();
    held_ = nullptr;
    for (const Vec2 point : points) {
        finger_ = point;
        send(pointerEvent(Kind::PointerDown, finger_));
        send(pointerEvent(Kind::PointerUp, finger_));
    }
    // The only frames of the gesture: all four events are waiting by then.
    frames();
}

bool Driver::tryTap(const Target& target) {
    // Looks once and does not wait, unlike `tap`.
    if (!Sight().aim(target)) {
        return false;
    }
    tap(target);
    return true;
}

void Driver::drag(const Target& from, const Target& to, float seconds) {
    press(from);
    moveTo(to, seconds);
    // The target may be gone after the carrying. Without this test `moveTo` would wait for it and
    // then throw, with the finger still down.
    if (!to.point && !Sight::candidates(to).empty()) {
        moveTo(to, 0); // It may have moved meanwhile.
    }
    release();
}

void Driver::swipe(const Target& from, Vec2 by) {
    press(from);
    slideTo(finger_ + by, kSwipeSeconds);
    release();
}

void Driver::key(Key key, float seconds) {
    beginAction();
    send(keyEvent(key, true));
    // At least one frame lies between down and up, even for zero seconds.
    frames(std::max(1, framesIn(seconds)));
    send(keyEvent(key, false));
    frames();
}

void Driver::type(std::string_view text) {
    beginAction();
    send({.kind = Kind::Text, .text = std::string(text)});
    frames();
}

void Driver::mash(float seconds) {
    // Each call takes the next seed, so several spells in one session differ, yet a new run with
    // the same first seed uses the same row.
    Masher(*this, mashSeed_++).play(seconds);
}

bool Driver::sees(std::string_view name) const {
    const List<Ref<Node>> nodes = scenes().findNodes(name);
    if (nodes.empty()) {
        return false;
    }
    const Sight sight;
    return std::ranges::any_of(nodes, [&](const Ref<Node>& node) { return sight.sees(*node); });
}

bool Driver::seesText(std::string_view text) const {
    return std::ranges::any_of(Sight().labels(),
                               [text](const Label* label) { return label->plainText().find(text) != text.npos; });
}

std::string Driver::textOf(std::string_view name) const {
    Node& named = node(name);
    const Ref<Label> visible = named.findBelow<Label>();
    // The wider search is made only if the first finds nothing, so a hidden label never wins over
    // a visible one.
    const Ref<Label> label = visible ? visible : named.findBelow<Label>(Search::All);
    if (!label) {
        throw Failure(concat(named.path(), " has no label"));
    }
    return label->plainText();
}

bool Driver::canTap(const Target& target) const {
    // A name without candidates is answered here, before any aiming. A target in reach is still
    // not enough: something must respond there.
    return (target.point || !Sight::candidates(target).empty()) && Sight().aim(target).responds;
}

Node& Driver::node(std::string_view name) const {
    // Two full rounds, so a visible node is preferred to a hidden one of the same name.
    for (const Search search : {Search::Visible, Search::All}) {
        if (const Ref<Node> found = scenes().findNode(name, search)) {
            return *found;
        }
    }
    throw Failure(concat("\"", name, "\" is in no open scene"));
}

std::string Driver::look() const {
    const Sight sight;
    std::string text;
    for (const Label* label : sight.labels()) {
        // Line breaks in a label become blanks, to keep it on one line.
        text += concat("label ", label->node().path(), " ", replaceAll(label->plainText(), "\n", " "), "\n");
    }
    for (const Aim& aim : sight.tappables()) {
        text += concat("tappable ", aim.node->path(), " ", roundToInt(aim.point.x), ",", roundToInt(aim.point.y), "\n");
    }
    return text;
}

} // namespace playtest
