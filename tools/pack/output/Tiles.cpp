/*
 * Goes through the ledger and gives each entry with a sample line two files: a PNG of its screen
 * and an OGG of its spoken title. Beside each lies a ".key" file with the key of the media it was
 * made from, and a matching key spares the making. Paths that entries ask for collect in `wanted`,
 * and at the end whatever else lies in the tile folder is removed.
 */
#include "pack/output/Tiles.h"

#include "developer/menu/tiles.h"
#include "engine/draw/Renderer.h"
#include "pack/media/picture/Painting.h"
#include "playtest/Session.h"
#include "server/SampleServer.h"

#include <set>

namespace pack {
namespace {

constexpr platform::PixelSize kTileSize{400, 225};
/// Long enough for a lesson to be past its loading screen and on its first page.
constexpr float kFirstScreenSeconds = 4;

/// The sample as a host launches it, a few seconds on, as a PNG tile.
platform::Bytes firstScreen(const Options& options, const std::string& command) {
    // Declared before the session, which uses its address, and so destroyed after it.
    const server::SampleServer server(options.out + "/server");
    playtest::Session session(
        {.server = server.url(), .packaged = options.out + "/packaged", .platformName = options.platformName});
    const std::size_t space = command.find(' ');
    session.call(command.substr(0, space), command.substr(space + 1));
    session.wait(kFirstScreenSeconds);
    const platform::Bytes screen = engine::renderer().screenshot();
    return platform::encodePng(platform::shrunk(platform::decodePicture(screen), kTileSize));
}

} // namespace

void writeTiles(const Ledger& ledger, const Studio& studio, const Options& options, platform::Files& out,
                Report& report) {
    std::set<std::string> wanted;
    for (const auto& [source, entry] : ledger.entries) {
        if (entry.sampleLine.empty()) {
            continue;
        }
        // The command is column 0 and the title column 2; `at` throws on a line with fewer than
        // three columns, and that ends the whole run, being outside the `try`.
        const Texts columns = split(entry.sampleLine, "\t");
        const std::string& command = columns.at(0);
        const std::string& title = columns.at(2);
        const std::string folder = "packaged/" + std::string(lessons::developer::kTileFolder) + "/";
        const std::string name = lessons::developer::tileName(command);
        // The path and key of each file of the sample go into the recipe's text, so a change to
        // one of them gives the picture another key.
        std::string keys = command;
        for (const auto& [path, key] : entry.files) {
            keys += "\n" + path + " " + key;
        }
        // The recipe copies `command`, which refers into the local `columns`, but only refers to
        // `options`, which outlives the loop.
        Media picture = studio.cache().keep(
            {name, "png", "tile\n" + keys, [&options, command] { return firstScreen(options, command); }});
        Media said = studio.sound(Value("say:" + title));
        for (const auto& [path, media] :
             {std::pair{folder + name + ".png", &picture}, {folder + name + ".ogg", &said}}) {
            wanted.insert(path);
            const std::string keyPath = path + ".key";
            if (out.exists(path) && out.read(keyPath) == media->key) {
                continue;
            }
            // The key is written last: if making or writing the tile throws, no new key claims
            // that it is done, and the next run tries again. The path is already in `wanted`, so
            // an older tile survives the failure.
            try {
                out.write(path, media->make());
                out.write(keyPath, media->key);
                ++report.written;
            } catch (const std::exception& error) {
                report.errors.push_back(source + ": cannot make its menu tile: " + error.what());
            }
        }
    }
    for (const std::string& path : out.list("packaged/" + std::string(lessons::developer::kTileFolder))) {
        // A key file shares the fate of its tile: "a.png.key" is looked up as "a.png".
        const std::string file = path.ends_with(".key") ? path.substr(0, path.size() - 4) : path;
        if (!wanted.contains(file) && out.remove(path)) {
            ++report.removed;
        }
    }
}

} // namespace pack
