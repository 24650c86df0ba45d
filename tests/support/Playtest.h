#pragma once

#include "core/Prelude.h"
#include "engine/scene/Scenes.h"
#include "playtest/Driver.h"

#include <gmock/gmock.h>

#include <cstdint>

namespace lessons {

/// A child and a host at the player, for tests. Time, the trace and the server are in playtest/Session.h; gestures and
/// what can be seen are in playtest/Driver.h.
///
/// A step that cannot be carried out ends the test with the reason. Any logged error fails the test unless it is
/// claimed with `expectError`. A failed test prints the end of its trace.
class Playtest : public playtest::Driver {
public:
    using Options = playtest::Options;

    /// How many frames after the child's press a clip that cuts off another may start and still be the lesson's answer
    /// to it.
    static constexpr std::int64_t kAnswerFrames = 2;

    /// The player at rest, with nothing launched.
    explicit Playtest(Options options = {});
    /// Launches a lesson by its content id, and returns once the lesson's own scene has started.
    explicit Playtest(std::string_view contentId, Options options = {});
    /// Opens a quiz game, and returns once the game's own scene has started.
    static Playtest quiz(int gameId, Options options = {});
    /// Packs a YAML list of nodes as the scene "Fixture", opens it and runs its first frame.
    static Playtest fixture(std::string_view yaml, Options options = {});
    ~Playtest();

    /// Launches another lesson in the same player, as the constructor does.
    void launch(std::string_view contentId);
    void launchQuiz(int gameId);

    /// The component of the named node, hidden or not.
    template <class T>
    T& get(std::string_view name) const {
        return *node(name).get<T>();
    }
    /// The first component of that type in the open scenes: a visible one if there is one.
    template <class T>
    T& find() const {
        const Ref<T> visible = scenes().find<T>();
        return *(visible ? visible : scenes().find<T>(Search::All));
    }

    /// Runs until the lesson accepts answers, by the input flag that most lessons keep. Returns the seconds waited.
    float awaitTurn(float timeout = kPatienceSeconds);
    /// The latest clip whose name is also that of a node that can be tapped. Waits for one that has started since the
    /// last gesture began and has not been returned before.
    std::string wordHeard(float timeout = kPatienceSeconds);
    /// Taps a wrong answer: a tappable sibling of the named node, or its nearest cousin. Returns its name.
    std::string tapOtherThan(std::string_view name);

    /// Claims every error that holds `text`, before or after it is logged. The test fails if there is none by its end.
    void expectError(std::string text);
    /// The "busy", "replaced", "cut" and "dropped" lines of spoken clips that were never heard: not started because
    /// their channel was busy or another clip took their place on it before they were due, cut off by another as they
    /// began, or dropped with their scene while they waited for their channel. Those that a `Masher` can have caused,
    /// those of the player's closing, and the cuts of a clip that answers the child's press (one that starts in the
    /// frame of a press or release, or within `kAnswerFrames` after it) are left out. The test fails if there are any
    /// by its end.
    std::vector<std::string> lostVoices() const;
    /// Lets the spoken clips whose lines of loss hold `text` go unheard, for a test whose child does so on
    /// purpose.
    void allowLostVoice(std::string text) { allowedLosses_.push_back(std::move(text)); }
    /// Opens a scene as `fixture` does, on a player that is already running; throws when it is refused.
    void openFixture(std::string_view yaml);

private:
    Playtest(Options options, const std::function<void(Playtest&)>& open);

    /// Whether a clip that starts in that frame answers a press of the child's.
    bool answersPress(std::int64_t frame) const;
    void awaitScene(std::string_view operation, std::string_view id, const std::function<bool(const Scene&)>& isOwn);

    std::vector<std::string> expectedErrors_;
    std::vector<std::string> allowedLosses_;
    std::size_t nextWordLine_ = 0;
    std::size_t closedFrom_ = SIZE_MAX;
};

} // namespace lessons
