/*
 * Opens a small scene written in shorthand, runs it to given moments, and notes the events it
 * sends. Times count from when the fixture has opened, and the listeners hang on the Canvas node
 * that wraps each scene. The free functions compare positions and find which nodes overlap on the
 * screen.
 */
#include "support/Stage.h"

#include "core/events/EventManager.h"

namespace engine {
// GoogleTest finds this by the argument's namespace, so it has to stay in `engine` beside `Vec3`.
void PrintTo(Vec3 point, std::ostream* out) {
    *out << concat("(", point.x, ", ", point.y, ", ", point.z, ")");
}
} // namespace engine

namespace lessons {

namespace {
std::string sceneWith(std::string_view nodes) {
    // Balls go first because their expansion itself holds "@figure", which the next step fills in.
    const std::string withBalls =
        replaceAll(nodes, "@ball", "@figure, Ball: {type: -1, NameBalls: [idle, idle, idle, idle, idle, Boom]}");
    // The quotes keep "yes", "no" and "No" as names, since YAML 1.1 reads the bare words as
    // booleans.
    const std::string expanded = replaceAll(withBalls, "@figure", R"(Animator: {states: {
        rest: {}, none: {}, speak: {}, smile: {}, sad: {}, "yes": {}, "no": {}, "No": {}, idle: {}, Boom: {}, Fire: {},
        win: {}, begin: {}, clock: {}, walk: {}, WaveUp: {}}})");
    return concat("[{name: Canvas, Canvas: {}, EventManager: {}, children: [", expanded, "]}]");
}
} // namespace

// `zero_` reads the clock of `child`, so `child` must be declared before it.
Stage::Stage(std::string_view nodes) : child(Playtest::fixture(sceneWith(nodes))), zero_(child.now()) {}

void Stage::at(float seconds) {
    // Measured from `zero_` and not from the last call, so rounding doesn't add up: `at(1)` and
    // then `at(1.5)` runs half a second more. Times must therefore rise from call to call.
    child.frames(roundToInt((zero_ + seconds - child.now()) * kFramesPerSecond));
}

std::string Stage::shownIn(std::string_view name) const {
    List<std::string> names;
    for (const Ref<Node>& each : child.node(name).children()) {
        if (each->isShown()) {
            names.push_back(each->name());
        }
    }
    return join(names, " ");
}

const int& Stage::countTriggers(std::string_view eventName) {
    // The listener and the caller both keep this reference, so `counts_` must be a container that
    // leaves its elements in place as it grows. The same goes for `records_`.
    int& count = counts_.emplace_back();
    EventManager::StartListening(child.node("Canvas"), eventName, [&count] { ++count; });
    return count;
}

const List<std::string>& Stage::record(int eventId) {
    List<std::string>& sent = records_.emplace_back();
    systemOf<Dispatcher>().add(eventId, child.node("Canvas"), {}, [&sent](const Payload& payload) {
        sent.push_back(payload.node() ? payload.node()->name() : payload.text());
    });
    return sent;
}

// Leaves z out, so points at different depths still match.
testing::Matcher<Vec3> IsAt(float x, float y) {
    constexpr float kTolerance = 0.01F;
    return testing::AllOf(testing::Field("x", &Vec3::x, testing::FloatNear(x, kTolerance)),
                          testing::Field("y", &Vec3::y, testing::FloatNear(y, kTolerance)));
}

std::array<float, 4> screenBoxOf(const Node& node) {
    // A node grown to 0 is measured by the scale of the nearest parent that has one.
    float scale = node.worldScale().x;
    // A node at scale 0 under a parent at 0.5 is measured at 0.5. If every ancestor is at 0 too,
    // the box shrinks to the pivot.
    for (Ref<Node> up = node.parent(); scale == 0 && up; up = up->parent()) {
        scale = up->worldScale().x;
    }
    // A negative scale would swap the left and right edges and spoil the overlap test.
    scale = std::abs(scale);
    // The rectangle lies about the node's pivot, which is not always its middle.
    const Vec3 pivot = node.position();
    const Box box = node.rect();
    return {pivot.x + box.min.x * scale, pivot.x + box.max.x * scale, pivot.y + box.min.y * scale,
            pivot.y + box.max.y * scale};
}

bool overlapOnScreen(const Node& one, const Node& other) {
    const auto [left, right, bottom, top] = screenBoxOf(one);
    const auto [otherLeft, otherRight, otherBottom, otherTop] = screenBoxOf(other);
    // Edges that only touch don't count: spans of 0 to 10 and 10 to 20 are apart.
    return left < otherRight && otherLeft < right && bottom < otherTop && otherBottom < top;
}

// Gives one line for each overlapping pair, and an empty string when the marks cover nothing.
std::string whatTheMarksCover(const Playtest& child, std::initializer_list<std::string_view> others) {
    std::string covered;
    for (const std::string_view mark : {"Mark/Right", "Mark/Wrong"}) {
        for (const auto& group : {std::initializer_list<std::string_view>{"Sounds/allon", "Sounds/bgon"}, others}) {
            for (const std::string_view other : group) {
                if (overlapOnScreen(child.node(mark), child.node(other))) {
                    covered += concat(mark, " covers ", other, "\n");
                }
            }
        }
    }
    return covered;
}

} // namespace lessons
