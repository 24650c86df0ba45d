#include "templates/itemevent/BalloonWordLesson.h"
#include "core/text/readContentGame.h"
#include "lessons/BalloonWordPlay.h"
#include "lessons/BoardPlay.h"

namespace lessons {
namespace {

using namespace balloonwords;

constexpr const char* kBubble = "Speech/Label";
constexpr const char* kBubbleTrace = "Canvas/Play/Speech/Label ";

/// A member's sample, played in the order of its content.
struct Member {
    const char* id;
    std::vector<std::string> firstTurn; ///< What the child pops, in order, to get the first turn right.
    std::string lastReading;            ///< What the bubble reads last in the first turn.
    std::string nextLine;               ///< The line of blanks of the second turn.
    std::string prompt;                 ///< What the scene's bubble first says.
};

const std::vector<Member> kMembers = {
    {"gamemv1_Movers0120",
     {"She", "is", "riding", "a", "bike"},
     "She is riding a bike",
     blanks(5),
     "Pop the words in order!"},
    {"gamefl1_Flyers0107",
     {"We", "went", "to", "the", "beach"},
     "We went to the beach.",
     blanks(5),
     "Pop the words, and leave one!"},
    {"gamemv2_Movers0213", {"f", "r", "o", "g"}, "A frog can jump very well.", "_____", "Spell the word!"},
    {"gamemv2_Movers0215",
     {"It", "is", "raining", "today"},
     "Take your umbrella!",
     blanks(4),
     "Pop the words in order!"},
};

/// The samples' own reader, and one so slow that every turn is quicker than a reading.
constexpr float kReadingPaces[] = {0.4F, 3};

/// What the bubble was set to from the trace line `from` on.
std::vector<std::string> bubbleSince(const Playtest& child, std::size_t from) {
    std::vector<std::string> said;
    for (std::size_t line = from; line < child.lines().size(); ++line) {
        const playtest::TraceLine& each = child.lines()[line];
        if (each.kind == "text" && each.detail.starts_with(kBubbleTrace)) {
            said.push_back(trimmed(each.detail.substr(std::string_view(kBubbleTrace).size())));
        }
    }
    return said;
}

// However long the last reading takes, it is stopped as the next turn starts, and the bubble says the scene's prompt
// until the child answers again.
TEST(BalloonWordLesson, ANewTurnStartsWithThePromptInTheBubbleAndNoPastReadingComesBack) {
    for (const Member& member : kMembers) {
        for (const float pace : kReadingPaces) {
            SCOPED_TRACE(concat(member.id, ", ", pace, " s a word"));
            Playtest child(member.id);
            child.get<readContentGame>(kBubble).speedRead = pace;
            startInOrder<BalloonWordLesson>(child);
            child.until([&] { return balloonsInSight(child) > 0; });
            EXPECT_EQ(trimmed(child.textOf(kBubble)), member.prompt);

            popAll(child, member.firstTurn);
            child.until("sound yes");
            child.until([&] {
                const std::vector<std::string> said = bubbleSince(child, 0);
                return !said.empty() && said.back() == member.lastReading;
            });
            child.until([&] { return lineOf(child) == member.nextLine; });
            const std::size_t asked = child.lines().size();
            EXPECT_EQ(trimmed(child.textOf(kBubble)), member.prompt) << "as the second turn starts";
            // Longer than the slow reading of the longest sentence.
            child.wait(7 * 3 + 2);
            for (const std::string& said : bubbleSince(child, asked)) {
                EXPECT_EQ(said, member.prompt) << "while the second question waits";
            }
            EXPECT_EQ(trimmed(child.textOf(kBubble)), member.prompt);
        }
    }
}

} // namespace
} // namespace lessons
