/*
 * Runs playtest commands from standard input, or lists the packed samples when asked to. The
 * parsed options go to `play`, which hooks its own line callback into them before the driver takes
 * them over. The exit code sums up the run: it is a failure if a trace line of kind "error" came
 * by or an exception reached `main`.
 */
#include "playtest/Driver.h"
#include "playtest/Script.h"
#include "project/Samples.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

constexpr const char* kCommands = R"(Commands, one a line, from the standard input:
  callGame ID | LoadGame N | Load SCENE | pause | play | ComBackGame
  wait SECONDS           until TEXT [SECONDS]   runs until a trace line holds TEXT
  tap NAME               drag NAME NAME         a node's name or path, or x,y
  look                   prints the visible labels and what can be tapped
  shot FILE.png          mash SECONDS           seeded random taps and drags)";

int play(playtest::Options options) {
    bool failed = false;
    options.onLine = [&failed](const playtest::TraceLine& line) {
        std::cout << line.text() << '\n';
        // One error is enough: a later good line does not clear it.
        failed = failed || line.kind == "error";
    };
    {
        // The driver lives in an inner block, so lines it reports while it is being destroyed
        // still find `failed` alive and count before the exit code is chosen.
        playtest::Driver driver(std::move(options));
        playtest::runScript(driver, std::cin, std::cout);
    }
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) try {
    playtest::Options options;
    bool list = false;

    CLI::App app("Plays lessons by script, with no screen and on a simulated clock, and prints what happens.");
    app.footer(kCommands);
    app.add_flag("--list", list, "Print each sample's launch command and controller class");
    app.add_option("--seed", options.seed, "Decides every shuffle, and what mash does")->type_name("N");
    app.add_option("--server", options.server, "A content server in place of the packed samples")->type_name("URL");
    app.add_option("--storage", options.storage, "Keep downloads here, not in a temporary folder")->type_name("DIR");
    // On a bad option or `--help` this macro returns from `main` itself, so nothing below runs.
    CLI11_PARSE(app, argc, argv);

    if (!list) {
        return play(std::move(options));
    }
    for (const project::Sample& sample : project::samples()) {
        std::cout << sample.operation << ' ' << sample.id << '\t' << sample.controller << '\n';
    }
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << "playtest: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
