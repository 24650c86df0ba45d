/*
 * Turns the command line into one opening call on a player and runs it in a window until the loop
 * ends, or just prints the sample ids. The launch is chosen first, so that a wrong id throws
 * before a storage folder is picked or a server started. Server, loop and player then live in one
 * function and refer to each other, which makes their order of declaration matter. Whatever is
 * thrown on the way ends in main as a message and a failing exit code.
 */
#include "core/config.h"
#include "developer/menu/SampleMenu.h"
#include "host/Player.h"
#include "host/desktop/RealTimeLoop.h"
#include "host/desktop/SampleStorage.h"
#include "host/desktop/heap.h"
#include "platform/Files.h"
#include "platform/Services.h"
#include "project/Folders.h"
#include "project/Samples.h"
#include "server/SampleServer.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>
#include <random>

namespace {

struct Arguments {
    std::string id;
    std::optional<int> quiz;
    std::string server;
    std::string storage;
    bool developer = false;
};

std::string packagedFolder() {
    return project::contentFolder() + "/packaged";
}

// A quiz is printed with its option, as in "--quiz 12", and a lesson as its bare id, so each line
// can be typed back as arguments.
void listSamples() {
    for (const project::Sample& sample : project::samples()) {
        std::cout << (sample.operation == "LoadGame" ? "--quiz " : "") << sample.id << '\n';
    }
}

// An id is playable only if it maps to a scene other than pathNone and that scene's JSON file is
// in the packaged folder. The id alone never names the file.
bool hasLoader(const std::string& id) {
    const std::optional<std::string> scene = lessons::config::handingString(id);
    return scene && *scene != lessons::config::pathNone &&
           platform::openFolder(packagedFolder())->exists(*scene + ".json");
}

/// Throws when there is nothing of that name to play.
project::Sample chooseLaunch(const Arguments& arguments) {
    const std::vector<project::Sample> samples = project::samples();
    if (arguments.quiz) {
        const std::string id = std::to_string(*arguments.quiz);
        // The samples are searched only when no server is named, since another server may hold
        // quizzes that were not packed here. Sample ids are text, so quiz 12 is looked up as "12".
        if (arguments.server.empty() && std::ranges::count(samples, id, &project::Sample::id) == 0) {
            throw std::runtime_error("there is no quiz " + id + " among the samples; --list shows them");
        }
        return {.operation = "LoadGame", .id = id};
    }
    if (arguments.id.empty()) {
        if (samples.empty()) {
            throw std::runtime_error("no samples have been packed; ./run packs them");
        }
        return {.operation = "Load", .id = lessons::developer::SampleMenu::kScene};
    }
    if (!hasLoader(arguments.id)) {
        throw std::runtime_error("there is no lesson with the id \"" + arguments.id + "\"; --list shows the ids");
    }
    return {.operation = "callGame", .id = arguments.id};
}

void play(Arguments arguments) {
    const project::Sample launch = chooseLaunch(arguments);
    // Has to come before the sample server's address is filled in below. From then on the address
    // is never empty, and downloads of the packed samples would land in the folder for other
    // servers.
    if (arguments.storage.empty()) {
        arguments.storage = arguments.server.empty() ? desktop::sampleStorage() : desktop::serverStorage();
    }
    // Stays empty when a server was named. It is declared ahead of the player, so it is destroyed
    // after it and serves for as long as the player exists.
    std::optional<server::SampleServer> sampleServer;
    if (arguments.server.empty()) {
        arguments.server = sampleServer.emplace(project::contentFolder() + "/server").url();
    }

    desktop::RealTimeLoop loop(launch.id == lessons::developer::SampleMenu::kScene);
    // The quit callback is made before the player it acts on exists, so it reaches the player
    // through this pointer. While it is null, during the player's construction, a request to quit
    // is ignored.
    player::Player* running = nullptr;
    player::Player player(
        {.packagedFolder = packagedFolder(),
         .storageFolder = arguments.storage,
         .server = arguments.server,
         .seed = std::random_device()(),
         .values = {{lessons::developer::SampleMenu::kDeveloperSetting, arguments.developer ? "true" : "false"}},
         .adjustServices =
             [&loop](platform::Services& services) {
                 services.display = desktop::drawOver(services.display, loop.homeButton(), &desktop::RealTimeLoop::now);
             },
         .onFinish = [](std::string_view text) { std::cout << "IDFinish " << text << std::endl; },
         .onQuit =
             [&loop, &running] {
                 // Read before askToQuit, which may itself open the menu and so change the answer.
                 // The message is printed only when a lesson's request really stops the loop, not
                 // when it leads back to the menu.
                 const bool fromLesson = !desktop::RealTimeLoop::isMenuOpen();
                 if (running && loop.askToQuit(*running) && fromLesson) {
                     std::cout << "The lesson asked to quit." << std::endl;
                 }
             }});
    running = &player;
    loop.onLeaving = [] { std::cout << "Back on the menu." << std::endl; };
    // Comes before the head start, whose frames then already work on the launched scene.
    player.call(launch.operation, launch.id);
    loop.giveHeadStart(player);
    loop.run(player);
}

} // namespace

int main(int argc, char** argv) try {
    desktop::keepHeapSmall();
    Arguments arguments;
    bool list = false;

    CLI::App app(
        "Plays an English lesson in a window, and prints \"IDFinish <text>\" when it ends. A lesson named here "
        "that asks to quit ends the program; one opened from the menu brings the menu back.");
    CLI::Option* id =
        app.add_option("ID", arguments.id, "The lesson's content id; without one a menu opens, as it does on Escape");
    // The parser refuses an id together with --quiz, so chooseLaunch never has to weigh one
    // against the other.
    app.add_option("--quiz", arguments.quiz, "Open this quiz game, not a lesson")->type_name("N")->excludes(id);
    app.add_flag("--list", list, "Print the ids of the samples");
    app.add_flag("--developer", arguments.developer, "Show the developer scenes on the menu too");
    app.add_option("--server", arguments.server, "A content server in place of the packed samples")->type_name("URL");
    app.add_option("--storage", arguments.storage, "Keep downloads here, not in the user's data folder")
        ->type_name("DIR");
    // This macro returns from main by itself, with the parser's exit code, on a bad argument and
    // after --help.
    CLI11_PARSE(app, argc, argv);

    if (list) {
        listSamples();
    } else {
        play(std::move(arguments));
    }
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << "lesson-player: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
