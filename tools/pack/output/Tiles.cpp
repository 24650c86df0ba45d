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

/// Each pixel of the tile is the mean of the screen's pixels that it covers, so that thin lines and text stay smooth.
platform::Picture shrunk(const platform::Picture& screen, platform::PixelSize size) {
    platform::Picture tile(size);
    for (int y = 0; y < size.height; ++y) {
        const int top = y * screen.size.height / size.height;
        const int bottom = std::max(top + 1, (y + 1) * screen.size.height / size.height);
        for (int x = 0; x < size.width; ++x) {
            const int left = x * screen.size.width / size.width;
            const int right = std::max(left + 1, (x + 1) * screen.size.width / size.width);
            std::array<unsigned, 4> sum{};
            for (int sy = top; sy < bottom; ++sy) {
                for (int sx = left; sx < right; ++sx) {
                    const platform::Rgba& pixel = screen.at(sx, sy);
                    sum[0] += pixel.r;
                    sum[1] += pixel.g;
                    sum[2] += pixel.b;
                    sum[3] += pixel.a;
                }
            }
            const unsigned count = static_cast<unsigned>((bottom - top) * (right - left));
            tile.at(x, y) = {static_cast<std::uint8_t>(sum[0] / count), static_cast<std::uint8_t>(sum[1] / count),
                             static_cast<std::uint8_t>(sum[2] / count), static_cast<std::uint8_t>(sum[3] / count)};
        }
    }
    return tile;
}

/// The sample as a host launches it, a few seconds on, as a PNG tile.
platform::Bytes firstScreen(const Options& options, const std::string& command) {
    const server::SampleServer server(options.out + "/server");
    playtest::Session session(
        {.server = server.url(), .packaged = options.out + "/packaged", .platformName = options.platformName});
    const std::size_t space = command.find(' ');
    session.call(command.substr(0, space), command.substr(space + 1));
    session.wait(kFirstScreenSeconds);
    const platform::Bytes screen = engine::renderer().screenshot();
    return platform::encodePng(shrunk(platform::decodePicture(screen), kTileSize));
}

} // namespace

void writeTiles(const Ledger& ledger, const Studio& studio, const Options& options, platform::Files& out,
                Report& report) {
    std::set<std::string> wanted;
    for (const auto& [source, entry] : ledger.entries) {
        if (entry.sampleLine.empty()) {
            continue;
        }
        const Texts columns = split(entry.sampleLine, "\t");
        const std::string& command = columns.at(0);
        const std::string& title = columns.at(2);
        const std::string folder = "packaged/" + std::string(lessons::developer::kTileFolder) + "/";
        const std::string name = lessons::developer::tileName(command);
        std::string keys = command;
        for (const auto& [path, key] : entry.files) {
            keys += "\n" + path + " " + key;
        }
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
        const std::string file = path.ends_with(".key") ? path.substr(0, path.size() - 4) : path;
        if (!wanted.contains(file) && out.remove(path)) {
            ++report.removed;
        }
    }
}

} // namespace pack
