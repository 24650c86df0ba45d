/*
 * Builds the lesson that the end page tests share and writes down what happens on the page. The
 * constructor fills the page and the finish scenes into one text, lets `Stage` build it, prepares
 * the notes that a lesson would have taken, and restarts the clock with the page shown. `watch`
 * then runs frame by frame and turns each new sound into a line of text with the bubbles and the
 * visible children. It also notes when the button and the host call first came.
 */
#include "Ending.h"

#include <algorithm>

namespace lessons {
namespace {

constexpr int kFramesToSettle = 4; ///< From a sound to the look at what goes with it.

// The marks that start with @finishes and @clips are filled in by `lessonWith` before the text is
// read. The lists differ in length, six contents but three words, so an index from the wrong list
// can show up in a test.
constexpr const char* kLesson = R"(
{name: Lesson, DataEditorMore: {_soundManager: Sources, scenesGames: [End],
  ItemGame: {for: i in range(17), value: Figure$i},
  wordLists: {
    sceneFinishs: [@finishes],
    contents: {for: i in range(6), value: text $i},
    contentAnswer: {for: i in range(6), value: answer $i},
    btnWords: {for: i in range(3), value: button $i},
    Words: {for: i in range(3), word: word $i},
    wordClip: [{clipOne: {for: i in range(3), value: first $i}, clipTwo: {for: i in range(3), value: second $i},
                clipThree: [TEXT, "", ""]},
               {clipTwo: {for: i in range(3), value: other $i}}],
    clip: [{clipOne: @clips(one), clipTwo: @clips(two), clipThree: @clips(three)},
           {clipOne: @clips(other), clipTwo: @clips(noted)}]}},
 children: [{for: i in range(17), name: Figure$i, @figure}]},
{use: theme/sound/sources, name: Sources},
{use: theme/sound/main, begins: @clips(begin), ends: @clips(end), at: [-428, 260]},
)";

// Each clip mark becomes six clips named after their list, such as one0 to one5. These are the
// names that the noted sounds carry.
std::string lessonWith(std::string_view page, std::string_view finishes) {
    std::string lesson = replaceAll(kLesson, "@finishes", finishes);
    for (const char* list : {"one", "two", "three", "other", "noted", "begin", "end"}) {
        lesson = replaceAll(lesson, concat("@clips(", list, ")"),
                            concat("{for: i in range(6), name: ", list, "$i, from: sfx:click}"));
    }
    return concat(lesson, "{", page, "}");
}

} // namespace

// The base class builds the whole lesson first, so its data can already be read here. The notes
// have two entries, one for each right answer in `right`.
Ending::Ending(std::string_view page, std::string_view finishes) : Stage(lessonWith(page, finishes)) {
    noted = {.contentsOne = {"ask 0", "ask 1"},
             .contentsTwo = {"say 0", "say 1"},
             .contentsThree = {"tell 0", "tell 1"},
             .clips = data()->wordLists.clip[1].clipTwo,
             .sttSoundOne = {1, 0}};
    // The clock restarts after the page is shown, so the tests' times leave out the building of
    // the lesson.
    child.node("End").show();
    restartClock();
}

List<std::string> Ending::watch(std::string_view holder, float seconds) {
    // Times count from this call. A test that first moves on to 4 s reads 12 s on the page as 8.
    const float zero = child.now();
    const auto tenthsSinceStart = [&] { return std::round((child.now() - zero) * 10) / 10; };
    List<std::string> moments;
    // Starts with the number of sounds so far, so earlier ones are not reported.
    for (auto heard = child.sounds().size(); child.now() - zero < seconds;) {
        child.frames();
        // Set once, when the button is first seen; a later `watch` leaves the value as it is.
        if (buttonAt < 0 && child.sees("replay")) {
            buttonAt = tenthsSinceStart();
        }
        if (hostAt < 0 && !child.hostCalls().empty()) {
            hostAt = tenthsSinceStart();
        }
        if (child.sounds().size() > heard) {
            // The time is taken before the extra frames, which would otherwise make each sound
            // seem late.
            const float time = tenthsSinceStart();
            child.frames(kFramesToSettle);
            const auto all = child.sounds();
            // Sounds that start during the extra frames belong to the same moment and are joined
            // with a plus sign.
            const List<std::string> fresh(all.begin() + static_cast<int>(heard), all.end());
            moments.push_back(concat(time, " ", join(fresh, "+"), ": ", bubbles(), " (", seenIn(holder), ")"));
            heard = all.size();
        }
    }
    return moments;
}

// The count of lines found is also the number of the next bubble, so the search ends at the first
// number that is missing.
std::string Ending::bubbles() const {
    List<std::string> lines;
    while (const auto bubble = child.node("End").findChild(concat("Line", lines.count()))) {
        // The word being read is marked by a colour tag in the label's raw text.
        const bool isBeingRead = bubble->child(0).get<Label>()->text().find("#d1363f") != std::string::npos;
        lines.push_back(trimmed(child.textOf(bubble->name())) + (isBeingRead ? "*" : ""));
    }
    return join(lines, " | ");
}

std::string Ending::seenIn(std::string_view holder) const {
    // A finish scene is told by its place in the lesson's list, which stays when a board brings it to the front.
    const List<Ref<Node>>& finishes = data()->wordLists.sceneFinishs;
    List<int> places;
    for (const Ref<Node>& each : child.node(holder).children()) {
        // A child that is shrunk to nothing counts as not seen, even if it is switched on.
        if (each->isVisible() && each->localScale().x > 0) {
            const int place = finishes.indexOf(each);
            places.push_back(place >= 0 ? place : each->siblingIndex());
        }
    }
    // Sorted because the order of the children changes when a board brings one to the front.
    std::ranges::sort(places);
    List<std::string> seen;
    for (const int place : places) {
        seen.push_back(concat(place));
    }
    return join(seen, " ");
}

} // namespace lessons
