/*
 * Plays the job-words lesson by dragging word labels onto a person, and checks the judging, the
 * faces, the closing parade and a replay inside the same scene. A turn runs in a fixed order:
 * `awaitOpen` waits for `iLook` to clear, `wanted` then reads the job from `sCurrent`, and
 * `dropOnPerson` returns the moment from which the delays are measured. These fields are static
 * and outlive a launch, so one test leaves a lesson in mid-drag and checks that the next one
 * starts locked. The jobs are recorded as they are asked, because the parade must repeat that
 * order.
 */
#include "lessons/prestarters/older/pre15/GameScene.h"

#include "engine/animation/Animator.h"
#include "support/Playtest.h"

namespace lessons::pre15 {
namespace {

using testing::ElementsAre;

constexpr const char* kId = "gamespre_Pre15";
constexpr float kFrames = 0.1F;
const Vec2 kEmptySky{700, 660}; // stage pixels where nothing stands
// A job's index here is also the number in its `People/Person` and `Parade/End` nodes, so the
// order matters. The exact spelling serves as node name, label text and sound name, including the
// lower case of "police officer".
const std::vector<std::string> kJobs{"Doctor", "Nurse", "Teacher", "Firefighter", "police officer", "Singer"};

std::string label(std::string_view job) {
    return concat("Words/", job);
}

// A job that is not in the list gives 6, one past the last person's number.
int indexOf(std::string_view job) {
    return static_cast<int>(std::ranges::find(kJobs, job) - kJobs.begin());
}

// Returns a copy, so a caller keeps this turn's job after the lesson has moved on to the next.
std::string wanted() {
    return *GameScene::sCurrent;
}

// Gives the first job, or the second when the first is the one passed in, so the result never
// equals the argument.
std::string otherThan(std::string_view job) {
    return job == kJobs[0] ? kJobs[1] : kJobs[0];
}

// `iLook` is true while the input is locked; the wait ends when it turns false.
float awaitOpen(Playtest& child) {
    return child.until([] { return !*GameScene::iLook; });
}

void start(Playtest& child) {
    child.until([&] { return child.canTap("start"); });
    child.tap("start");
}

/// Drops a label on the person, and returns when it is let go.
float dropOnPerson(Playtest& child, std::string_view job) {
    child.drag(label(job), "Person");
    return child.now();
}

TEST(GameScene, EachRightWordSaysTheJobAndTheEndShowsThePeopleInTheOrderAsked) {
    Playtest child(kId);
    EXPECT_TRUE(child.heard("help")) << "the help is read as the lesson starts";
    EXPECT_FALSE(child.sees("HelpPopup"));
    start(child);
    std::vector<std::string> order;
    for (int turn = 0; turn < 6; ++turn) {
        awaitOpen(child);
        const std::string job = wanted();
        order.push_back(job);
        EXPECT_TRUE(child.node(concat("People/Person", indexOf(job))).isShown()) << "only the person asked is shown";
        EXPECT_EQ(child.get<Label>(label(job) + "/Label").text(), job);
        // Read before the drag moves the label, to have something to compare its return with.
        const Vec3 home = child.node(label(job)).position();
        const float dropped = dropOnPerson(child, job);
        EXPECT_TRUE(*GameScene::iLook);
        child.until([&] { return !child.sees(label(job)); });
        EXPECT_NEAR(child.now() - dropped, 0.5, kFrames);
        // The label is out of sight by now but keeps its position, so the spot where it settled on
        // the person can still be read.
        const Vec3 person = child.node("Person").position();
        EXPECT_NEAR(child.node(label(job)).position().x, person.x + 32, 1);
        EXPECT_NEAR(child.node(label(job)).position().y, person.y - 15, 1);
        EXPECT_TRUE(child.heard("yes"));
        EXPECT_EQ(child.get<Animator>("Mark").state(), "Yes");
        EXPECT_EQ(child.textOf("Result/Label"), job);
        EXPECT_EQ(child.get<Animator>(concat("People/Person", indexOf(job), "/Head")).state(), "smile");
        // Counted from the moment the label vanished, so the word is due 3 s after the drop.
        EXPECT_NEAR(child.until("sound " + job), 2.5, kFrames) << "the word is said as the label comes back";
        EXPECT_TRUE(child.sees(label(job)));
        EXPECT_FALSE(child.sees("Result"));
        // Gives the label time to travel home and take its resting scale of 0.8 before both are
        // read. The waits so far add up to about 4.1 s, which must stay below the 5.25 s at which
        // the next turn opens, or the check on that moment would start too late.
        child.wait(1.1F);
        EXPECT_NEAR(child.node(label(job)).position().x, home.x, 1) << "home again";
        EXPECT_NEAR(child.node(label(job)).localScale().x, 0.8F, 0.01F);
        if (turn < 5) {
            awaitOpen(child);
            EXPECT_NEAR(child.now() - dropped, 0.5 + 4.75, kFrames);
        }
    }
    child.until([&] { return child.sees("End"); });
    const float ended = child.now();
    EXPECT_FALSE(child.sees("Game"));
    for (int slot = 0; slot < 6; ++slot) {
        child.until("sound " + order[slot]);
        EXPECT_NEAR(child.now() - ended, 1 + 2 * slot, kFrames) << "slot " << slot;
        // The node is chosen by job and the place by turn: if "Singer" was asked first, `End5`
        // must stand at `endPosition[0]`.
        EXPECT_EQ(child.node(concat("Parade/End", indexOf(order[slot]))).localPosition(),
                  child.get<GameScene>("Lesson").endPosition[slot]);
        EXPECT_EQ(child.textOf(concat("Parade/End", indexOf(order[slot]), "/Label")), order[slot])
            << "the end writes each job as its word did";
    }
    child.until([&] { return child.canTap("replay"); });
    // The last job is spoken at 11 s, the button follows at 17.5 s, and the host is told a second
    // later.
    EXPECT_NEAR(child.now() - ended, 17.5, kFrames);
    EXPECT_NEAR(child.until("host IDFinish"), 1, kFrames);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));

    // A new game in the same scene, in the order drawn at the end.
    const List<int> next = child.get<GameScene>("Lesson").randoms;
    // Taken as a baseline, so the later check looks for a new load and does not depend on how many
    // came before.
    const int loads = child.countOf("scene Pre15");
    child.tap("replay");
    EXPECT_TRUE(child.sees("Game"));
    EXPECT_EQ(wanted(), kJobs[next[0]]);
    child.wait(1);
    EXPECT_EQ(child.countOf("scene Pre15"), loads) << "the scene is not reloaded";
    EXPECT_NEAR(child.node(label(kJobs[next[0]])).localScale().x, 0.8F, 0.01F);
}

/// Plays a game to its end page, each word dropped rightly.
void playToTheEnd(Playtest& child) {
    for (int turn = 0; turn < 6; ++turn) {
        awaitOpen(child);
        dropOnPerson(child, wanted());
        // The label disappears half a second after a right drop while `sCurrent` still names the
        // same job, so calling `wanted` again inside the wait finds the label just dropped.
        child.until([&] { return !child.sees(label(wanted())); });
    }
    child.until([&] { return child.sees("End"); });
}

TEST(GameScene, EveryNewGameKeepsItsReplayButtonForTheEndOfTheParade) {
    Playtest child(kId);
    start(child);
    playToTheEnd(child);
    child.until([&] { return child.canTap("replay"); });
    child.tap("replay");
    playToTheEnd(child);
    const float ended = child.now();
    // The first game left the button on show. A replay that did not hide it again would be caught
    // here, at the end of the second game.
    EXPECT_FALSE(child.canTap("replay")) << "the parade comes first";
    child.until([&] { return child.canTap("replay"); });
    EXPECT_NEAR(child.now() - ended, 17.5, kFrames);
    EXPECT_NEAR(child.until("host IDFinish"), 1, kFrames);
    // The list of host calls grows over both games, hence two entries.
    EXPECT_THAT(child.hostCalls(), ElementsAre("game", "game")) << "one report for each game";
}

TEST(GameScene, AWrongWordMakesThePersonSadAndAWordLetGoElsewhereGoesHomeUnjudged) {
    Playtest child(kId);
    start(child);
    awaitOpen(child);
    const std::string job = wanted();
    const std::string wrong = otherThan(job);
    const Vec3 home = child.node(label(wrong)).position();

    // A label let go away from the person costs no more than the half second of its way home; the
    // same turn then goes on.
    child.drag(label(wrong), kEmptySky);
    EXPECT_NEAR(awaitOpen(child), 0.5, kFrames);
    EXPECT_NEAR(child.node(label(wrong)).position().x, home.x, 1);
    EXPECT_EQ(child.countOf("sound no"), 0) << "not judged";

    const float dropped = dropOnPerson(child, wrong);
    EXPECT_NEAR(child.until("sound no"), 0.5, kFrames);
    EXPECT_EQ(child.get<Animator>("Mark").state(), "No");
    EXPECT_EQ(child.get<Animator>(concat("People/Person", indexOf(job), "/Head")).state(), "sad");
    EXPECT_TRUE(child.sees(label(wrong))) << "a wrong label stays in sight";
    // The fall sound marks the label's arrival: it leaves 1 s after the drop and travels for 0.5
    // s.
    child.until("sound fall");
    EXPECT_NEAR(child.now() - dropped, 1.5, kFrames);
    EXPECT_FALSE(*GameScene::iLook);
    EXPECT_FALSE(child.sees("Mark"));
    EXPECT_NEAR(child.node(label(wrong)).position().x, home.x, 1) << "home, having set out 1 s after the drop";

    // A miss does not change the job asked, so the name read at the start of the test is still the
    // right one.
    dropOnPerson(child, job);
    EXPECT_NEAR(child.until("sound yes"), 0.5, kFrames) << "misses are unlimited";
}

TEST(GameScene, ADragBegunWhileLockedIsIgnoredEvenIfTheInputOpensBeforeItEnds) {
    Playtest child(kId);
    start(child);
    awaitOpen(child);
    const std::string job = wanted();
    const std::string wrong = otherThan(job);
    dropOnPerson(child, wrong);
    const Vec3 home = child.node(label(job)).position();
    // While the wrong word is judged, the right one is picked up, and let go on the person once the input is open.
    child.press(label(job));
    child.moveTo("Person");
    EXPECT_NEAR(child.node(label(job)).position().x, home.x, 1) << "a refused drag does not move the label";
    awaitOpen(child);
    child.release();
    // A right word is judged 0.5 s after its drop, so one second is enough for a wrongly accepted
    // drag to be heard.
    child.wait(1);
    EXPECT_EQ(child.countOf("sound yes"), 0);
    EXPECT_FALSE(*GameScene::iLook) << "the input stays open";
    dropOnPerson(child, job);
    EXPECT_NEAR(child.until("sound yes"), 0.5, kFrames);
}

TEST(GameScene, ALessonLeftInTheMiddleOfATurnStartsTheNextLocked) {
    Playtest child(kId);
    start(child);
    awaitOpen(child);
    // The label is pressed and moved but not released, so the new launch comes while a drag is
    // still under way.
    child.press(label(wanted()));
    child.moveTo("Person");
    child.launch(kId);
    EXPECT_TRUE(*GameScene::iLook);
    EXPECT_FALSE(*GameScene::iSceneDrop);
}

TEST(GameScene, TheHelpClosesOnlyOnceItHasBeenHeardAndTheLabelBlinks) {
    Playtest child(kId);
    child.until([&] { return child.canTap("Help"); });
    child.tap("Help");
    EXPECT_TRUE(child.sees("HelpPopup"));
    EXPECT_FALSE(child.sees("Help"));
    // The popup is open but its close button is not ready yet; the wait below ends when the help
    // has been heard.
    EXPECT_FALSE(child.canTap("Close"));
    child.until([&] { return child.canTap("Close"); });
    child.tap("Close");
    EXPECT_FALSE(child.sees("HelpPopup"));
    EXPECT_TRUE(child.sees("Help"));

    Label& text = child.get<Label>("Result/Label");
    // A copy of the colour, needed because the effect called below changes the label itself.
    const Color own = text.color;
    child.get<GameScene>("Lesson").createEffectTxt(&text);
    // The three waits sample the blink at about 0.55, 1.35 and 2.15 s after it begins: red, then
    // yellow, then the label's own colour again.
    child.wait(0.55F);
    EXPECT_EQ(text.color.g, 0) << "red";
    child.wait(0.8F);
    EXPECT_GT(text.color.g, 0.9F) << "yellow";
    EXPECT_EQ(text.color.b < 0.1F, true);
    child.wait(0.8F);
    EXPECT_EQ(text.color.r, own.r);
    EXPECT_EQ(text.color.b, own.b);
}

} // namespace
} // namespace lessons::pre15
