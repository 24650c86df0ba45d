#include "support/Playtest.h"

#include "core/config.h"
#include "core/events/ZQKEvent.h"
#include "engine/assets/Bundle.h"
#include "pack/Fixture.h"
#include "playtest/Sight.h"
#include "project/Samples.h"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <set>

namespace lessons {
namespace {

using playtest::Failure;

constexpr std::size_t kTraceTailLines = 40;

bool holds(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

bool shareComponentTypes(const Node& a, const Node& b) {
    const auto typeOf = [](const auto& component) { return &component->componentType(); };
    return std::ranges::equal(a.components(), b.components(), {}, typeOf, typeOf);
}

/// The nearest node of its own kind, so that a sound button among the answers is passed over; else any sibling.
Ref<Node> rivalOf(const Node& named, std::vector<playtest::Aim> aims) {
    std::erase_if(aims, [&](const playtest::Aim& aim) { return aim.node->name() == named.name(); });
    for (Ref<Node> family = named.parent(); family; family = family->parent()) {
        for (const playtest::Aim& aim : aims) {
            if (aim.node->isWithin(*family) && shareComponentTypes(*aim.node, named)) {
                return aim.node;
            }
        }
    }
    const auto sibling = std::ranges::find(aims, named.parent(), [](const auto& aim) { return aim.node->parent(); });
    return sibling == aims.end() ? nullptr : sibling->node;
}

} // namespace

Playtest::Playtest(Options options) : Driver(std::move(options)) {}

// Once the constructor that is delegated to has finished, a failed launch runs the destructor and so prints the trace.
Playtest::Playtest(Options options, const std::function<void(Playtest&)>& open) : Playtest(std::move(options)) {
    open(*this);
}

Playtest::Playtest(std::string_view contentId, Options options)
    : Playtest(std::move(options), [contentId](Playtest& self) { self.launch(contentId); }) {}

Playtest Playtest::quiz(int gameId, Options options) {
    return {std::move(options), [gameId](Playtest& self) { self.launchQuiz(gameId); }};
}

Playtest Playtest::fixture(std::string_view yaml, Options options) {
    return {std::move(options), [yaml](Playtest& self) { self.openFixture(yaml); }};
}

Playtest::~Playtest() {
    const bool aborted = std::uncaught_exceptions() > 0;
    const std::string stage = aborted || testing::Test::HasFailure() ? look() : "";
    closedFrom_ = lines().size();
    close();

    std::vector<std::string> unclaimed = errors();
    for (const std::string& expected : expectedErrors_) {
        std::erase_if(unclaimed, [&](const std::string& error) { return holds(error, expected); });
        if (std::ranges::none_of(errors(), [&](const std::string& error) { return holds(error, expected); })) {
            ADD_FAILURE() << "No error was logged that holds \"" << expected << "\"";
        }
    }
    if (!unclaimed.empty()) {
        ADD_FAILURE() << unclaimed.size() << " error(s) logged, the first: " << unclaimed.front();
    }
    if (const std::vector<std::string> lost = lostVoices(); !lost.empty()) {
        std::string all;
        for (const std::string& line : lost) {
            all += "\n  " + line;
        }
        ADD_FAILURE() << lost.size() << " spoken clip(s) never heard:" << all;
    }
    if (aborted || testing::Test::HasFailure()) {
        std::cout << "The end of the trace:\n" << trace(kTraceTailLines) << stage << std::flush;
    }
}

bool Playtest::answersPress(std::int64_t frame) const {
    // The child chose to go on, and the lesson's answer must come at once: in the frame of the press, or as it takes
    // up the tap in the next ones.
    const auto press = std::ranges::upper_bound(presses(), frame);
    return press != presses().begin() && frame - *std::prev(press) <= kAnswerFrames;
}

std::vector<std::string> Playtest::lostVoices() const {
    static const std::set<std::string, std::less<>> voices = project::spokenClips();
    // What the player drops as it closes, at the end of a test, was not lost by the lesson.
    const std::size_t end = std::min({lines().size(), mashedFrom(), closedFrom_});
    std::vector<std::string> lost;
    for (std::size_t line = 0; line < end; ++line) {
        // "kite (channel 2 plays win)" for a clip not started over another, "kite (channel 2 holds win)" for one whose
        // place another took before it was due, "kite (channel Main by win)" for one that another cut off as it began,
        // and "kite (channel 2 before it was free)" for one whose scene went while it waited. Asked for again while it
        // sounds, or replaced by itself, a clip is heard all the same.
        const playtest::TraceLine& unheard = lines()[line];
        const std::string_view kind = unheard.kind;
        const char* verb = kind == "busy"       ? " plays "
                           : kind == "replaced" ? " holds "
                           : kind == "cut"      ? " by "
                           : kind == "dropped"  ? ""
                                                : nullptr;
        const std::string clip = unheard.detail.substr(0, unheard.detail.rfind(" (channel "));
        if (verb && voices.contains(clip) && (*verb == 0 || !unheard.detail.ends_with(verb + clip + ")")) &&
            !(kind == "cut" && answersPress(unheard.frame))) {
            lost.push_back(unheard.text());
        }
    }
    std::erase_if(lost, [this](const std::string& line) {
        return std::ranges::any_of(allowedLosses_, [&](const std::string& allowed) { return holds(line, allowed); });
    });
    return lost;
}

void Playtest::launch(std::string_view contentId) {
    awaitScene("callGame", contentId, [](const Scene& scene) {
        const bool fromBundle = dynamic_cast<const Bundle*>(scene.source().get()) != nullptr;
        return fromBundle || (&scene == &scenes().active() && !scene.name().starts_with("Loader"));
    });
}

void Playtest::launchQuiz(int gameId) {
    awaitScene("LoadGame", std::to_string(gameId), [](const Scene& scene) { return scene.name() != "QuizPlayer"; });
}

void Playtest::awaitScene(std::string_view operation, std::string_view id,
                          const std::function<bool(const Scene&)>& isOwn) {
    const std::vector<Scene*> open = scenes().all();
    const List<Ref<Scene>> before(open.begin(), open.end());
    const auto isNewAndOwn = [&](Scene* scene) { return !before.contains(Ref<Scene>(scene)) && isOwn(*scene); };

    call(operation, id);
    if (!runUntil([&] { return std::ranges::any_of(scenes().all(), isNewAndOwn); }, kPatienceSeconds)) {
        throw Failure(concat(operation, " ", id, " opened no scene of its own"));
    }
    frames();
}

void Playtest::openFixture(std::string_view yaml) {
    config::url = packaged::read("db.bytes").value_or(*config::url); // As the loader scene would have.
    const std::shared_ptr<Bundle> bundle = Bundle::openBytes("Fixture", pack::packFixture(std::string(yaml)));
    const SceneLoad load = scenes().load("Fixture", {.from = bundle});
    until([&] { return load.isDone(); });
    if (load.hasFailed()) {
        throw Failure("the fixture was refused");
    }
    frames();
}

float Playtest::awaitTurn(float timeout) {
    return until([] { return *ZQKEvent::Gamelock; }, timeout);
}

std::string Playtest::wordHeard(float timeout) {
    const std::size_t first = std::max(nextWordLine_, actionLine());
    const auto found = [&] {
        for (nextWordLine_ = lines().size(); nextWordLine_ > first; --nextWordLine_) {
            const playtest::TraceLine& line = lines()[nextWordLine_ - 1];
            if (line.kind == "sound" && canTap(line.detail)) {
                return true;
            }
        }
        return false;
    };
    if (!runUntil(found, timeout)) {
        throw Failure(concat("no clip named after something tappable was heard within ", timeout, " s"));
    }
    return lines()[nextWordLine_ - 1].detail;
}

std::string Playtest::tapOtherThan(std::string_view name) {
    Ref<Node> other;
    const auto found = [&] {
        const playtest::Sight sight;
        const Ref<Node> named = sight.aim(name).node;
        other = named ? rivalOf(*named, sight.tappables()) : nullptr;
        return static_cast<bool>(other);
    };
    if (!runUntil(found, kReachSeconds)) {
        throw Failure(concat("nothing beside \"", name, "\" can be tapped"));
    }
    std::string tapped = other->name();
    tap(other);
    return tapped;
}

void Playtest::expectError(std::string text) {
    expectedErrors_.push_back(std::move(text));
}

} // namespace lessons
