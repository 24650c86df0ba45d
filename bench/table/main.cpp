/*
 * Builds a table of measurements, takes the chosen ones in turn and prints each with its target
 * and whether it holds. The rows hold closures over main's variables, so the table can be built
 * before the command line is parsed and still see the parsed lesson. A measurement reports by
 * returning an Outcome or by throwing a standard exception, and either way its row is printed. A
 * single row that does not hold turns the exit status into a failure.
 */
#include "table/rows.h"

#include <CLI/CLI.hpp>

#include <iomanip>
#include <iostream>
#include <sstream>

namespace bench {

std::string fixed(double value, int decimals) {
    // With std::fixed the precision counts digits after the point, so 12.34 with one decimal gives
    // "12.3".
    return (std::ostringstream() << std::fixed << std::setprecision(decimals) << value).str();
}

std::string milliseconds(double seconds, int decimals) {
    return fixed(seconds * 1000, decimals) + " ms";
}

} // namespace bench

namespace {

using namespace bench;

struct Row {
    std::string name;
    std::string measure;
    std::string target;
    std::function<Outcome()> take;
};

constexpr std::string_view kCheckRow = "check";

/// `lesson` and `lessonGiven` are read when a row is taken.
std::vector<Row> table(const std::string& lesson, const bool& lessonGiven) {
    // The closures capture the caller's variables by reference, so those must outlive the returned
    // rows.
    return {
        {"start", "process start to a stored lesson's intro on screen", "at most 1.5 times the bare program's",
         [&] { return startUp(lesson); }},
        {"memory", "peak memory while playing each sample", "at most the bare program's plus 50 MiB",
         [&] {
             if (!lessonGiven) {
                 return peakMemory(project::samples());
             }
             // A quiz is named as its launch is, "LoadGame 3".
             const std::size_t space = lesson.find(' ');
             // "LoadGame 3" becomes operation "LoadGame" with id "3", while a name without a space
             // is taken whole as a callGame id.
             return peakMemory({space == std::string::npos ? project::Sample{.operation = "callGame", .id = lesson}
                                                           : project::Sample{.operation = lesson.substr(0, space),
                                                                             .id = lesson.substr(space + 1)}});
         }},
        {"sprites", "a frame with 500 tweened sprites", "at most 1.2 times the bare program's", spriteFrame},
        {"growth", "engine time per frame, 5,000 tweened nodes to 500", "at most 10 times", growthWithNodes},
        {"still", "CPU on a still scene with music, in a window", "under 3% of a core",
         [&] { return stillScene(lesson); }},
        {"longest", "longest frame in any started sample, drawing aside", "under 8 ms", longestFrame},
        {"simulation", "simulation without drawing, median sample", "at least 1,000 times real time", simulationSpeed},
        {"waiting", "CPU while each sample waits for its first answer", "median under 10%, worst under 25%",
         waitingScenes},
        {"bundle", "longest frame while a 50 MiB bundle opens from storage", "under 8 ms", bundleOpening},
        {"quiz", "start of a quiz with 100 media files on loopback", "within 1 s, no frame over 50 ms", quizStart},
        {std::string(kCheckRow), "`./check` from a fresh clone, with no compiler cache", "under 10 minutes",
         freshCheck},
    };
}

// A measurement that throws becomes a row that does not hold, with the message as its figure, so
// the rows after it are still taken.
Outcome take(const Row& row) {
    try {
        return row.take();
    } catch (const std::exception& failure) {
        return {failure.what(), false};
    }
}

void print(std::string_view measure, std::string_view target, std::string_view figure, std::string_view holds) {
    // setw holds for one field only and is repeated, while left stays in force. Longer text pushes
    // its column out instead of being cut. endl flushes, so a row is visible before the next
    // measurement starts.
    std::cout << std::left << "| " << std::setw(52) << measure << " | " << std::setw(38) << target << " | "
              << std::setw(40) << figure << " | " << std::setw(5) << holds << " |" << std::endl;
}

} // namespace

int main(int argc, char** argv) {
    std::string lesson = "gamespre_Animals";
    std::vector<std::string> chosen;
    bool lessonGiven = false;
    bool withCheck = false;
    // Built before parsing, since ROW is checked against the names in it.
    const std::vector<Row> rows = table(lesson, lessonGiven);
    std::vector<std::string> names;
    std::ranges::transform(rows, std::back_inserter(names), &Row::name);

    CLI::App app("Measures the player's speed against its targets, and fails if one is missed.");
    app.add_option("ROW", chosen, "Only these rows")->check(CLI::IsMember(names));
    const CLI::Option* lessonOption =
        app.add_option("--lesson", lesson,
                       "The lesson for start and still, and the only one for memory (a quiz as \"LoadGame 3\")")
            ->type_name("ID");
    app.add_flag("--check", withCheck, "Also time ./check in a fresh clone, which takes minutes");
    CLI11_PARSE(app, argc, argv);
    // This asks whether the option was given, so naming the default lesson explicitly also narrows
    // memory to that lesson.
    lessonGiven = lessonOption->count() > 0;
    if (chosen.empty()) {
        // Without named rows all but the check row are taken; that one has to be asked for.
        std::ranges::remove_copy(names, std::back_inserter(chosen), kCheckRow);
    }
    if (withCheck) {
        // A second "check" changes nothing, because the loop below only asks whether a name
        // occurs.
        chosen.emplace_back(kCheckRow);
    }

    print("measure", "target", "measured", "holds");
    print("---", "---", "---", "---");
    bool allHold = true;
    // Rows come in table order, whatever order they were named in.
    for (const Row& row : rows) {
        if (std::ranges::count(chosen, row.name) > 0) {
            const Outcome outcome = take(row);
            print(row.measure, row.target, outcome.figure, outcome.holds ? "yes" : "NO");
            allHold &= outcome.holds;
        }
    }
    return allHold ? EXIT_SUCCESS : EXIT_FAILURE;
}
