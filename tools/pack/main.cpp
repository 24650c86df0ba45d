/*
 * Reads the command line, then either packs the content or lists matching emoji names. Options
 * start with their defaults and are overwritten by what the user gives. Both tasks return the exit
 * code of the process, and an exception from either becomes a message and a failure code.
 */
#include "pack/Packer.h"
#include "pack/data/Text.h"
#include "pack/media/Media.h"
#include "pack/media/picture/EmojiSet.h"
#include "project/Folders.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

int searchEmoji(const std::string& text) {
    // Brings the text into the form it is compared in: "Red Heart" becomes "red-heart", which may
    // occur anywhere in a name.
    const std::string wanted = pack::replaceAll(pack::lowerCase(text), " ", "-");
    bool found = false;
    for (const std::string& name : pack::EmojiSet().names()) {
        if (name.find(wanted) != name.npos) {
            std::cout << "emoji:" << name << '\n';
            found = true;
        }
    }
    // Finding nothing counts as failure, so a script can tell from the exit code.
    return found ? EXIT_SUCCESS : EXIT_FAILURE;
}

int packAll(const pack::Options& options) {
    const pack::Report report = pack::packContent(options);
    // Errors in the report do not prevent the summary; they go to the error stream, while the
    // summary goes to standard output.
    for (const std::string& error : report.errors) {
        std::cerr << error << '\n';
    }
    std::cout << "pack: " << report.samples << " samples, " << report.written << " files written, " << report.removed
              << " removed" << (report.errors.empty() ? "" : "; FAILED") << '\n';
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    pack::Options options{.content = project::sourceFolder() + "/content",
                          .out = project::contentFolder(),
                          .cache = pack::MediaCache::defaultFolder(),
                          .tiles = true};
    std::string emoji;

    CLI::App command("Turns the YAML content into the packaged files and a tree for a static web server.");
    // Has to precede the options, which take over these settings when they are added. It makes the
    // help text show the default values.
    command.option_defaults()->always_capture_default();
    command.add_option("--content", options.content, "The folder that authors write in");
    command.add_option("--out", options.out, "Where the result goes");
    command.add_option("--cache", options.cache, "Where made media is kept; PACK_CACHE sets the default");
    command.add_option("--only", options.only, "Leave all samples as they are but the one with this id or quiz number");
    command.add_option("--platform", options.platformName, "The platform's folder on the server");
    // The `!` makes the flag store false, so giving --no-tiles turns `tiles` off.
    command.add_flag("!--no-tiles", options.tiles, "Leave the menu's pictures of the samples as they are");
    command.add_option("--emoji", emoji, "Pack nothing; list the emoji whose names hold this text");
    // On a parse error or a request for help, this macro returns from main.
    CLI11_PARSE(command, argc, argv);

    try {
        return emoji.empty() ? packAll(options) : searchEmoji(emoji);
    } catch (const std::exception& error) {
        std::cerr << "pack: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
