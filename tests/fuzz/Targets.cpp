#include "fuzz/Targets.h"
#include "platform/Picture.h"

#include "engine/assets/Bundle.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/video/VideoDisplay.h"
#include "minigames/quiz/GameManager.h"
#include "platform/Services.h"
#include "playtest/Driver.h"

namespace fuzz {

using namespace engine;
using namespace std::string_literals;

namespace {

/// Enough for the media of the longest document, a few at a time.
constexpr int kMostLoadingFrames = 3000;

/// Long enough for a video to be opened, its tables read and its first pictures decoded, or for it to be refused.
constexpr int kMostVideoFrames = 30;

/// Pictures are drawn at the size they are shown, so a small display keeps a run short.
constexpr platform::PixelSize kDisplaySize{160, 90};

std::string standInFor(std::string_view path) {
    if (path.ends_with(".mp3") || path.ends_with(".ogg") || path.ends_with(".wav")) {
        // A quarter of a second at 1024 Hz.
        return "RIFF\x24\1\0\0WAVEfmt \x10\0\0\0\1\0\1\0\0\4\0\0\0\4\0\0\1\0\x08\0data\0\1\0\0"s +
               std::string(256, 'x');
    }
    platform::Picture picture({64, 48});
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x) {
            picture.at(x, y) = {0, 0, 0, 255};
        }
    }
    return platform::encodePng(picture);
}

class OneScene final : public AssetSource {
public:
    explicit OneScene(std::string_view json) : json_(json) {}

    std::optional<std::string> read(const std::string& path) override {
        return path == paths_[0] ? json_ : standInFor(path);
    }
    const List<std::string>& scenePaths() override { return paths_; }

private:
    std::string json_;
    List<std::string> paths_{"Fuzzed.json"};
};

/// Answers in the next poll: a request for any game with the document, and every other with a stand-in. A document
/// may begin with header lines and a blank line: "Content-Length: N" announces the document as that long, and
/// "Media-Length: N" each of its media, as a server may announce more than it sends; a body announced beyond its
/// owner's limit fails as the real client fails it.
class QuizService final : public platform::Http {
public:
    explicit QuizService(std::string_view document) {
        constexpr std::string_view kDocumentLength = "Content-Length: ";
        constexpr std::string_view kMediaLength = "Media-Length: ";
        const std::size_t end = document.find("\n\n");
        if (end != std::string_view::npos &&
            (document.starts_with(kDocumentLength) || document.starts_with(kMediaLength))) {
            std::string_view headers = document.substr(0, end + 1);
            while (!headers.empty()) {
                const std::string_view line = headers.substr(0, headers.find('\n'));
                headers.remove_prefix(std::min(headers.size(), line.size() + 1));
                const auto number = [&](std::string_view name) {
                    return std::strtoull(std::string(line.substr(name.size())).c_str(), nullptr, 10);
                };
                if (line.starts_with(kDocumentLength)) {
                    announced_ = number(kDocumentLength);
                } else if (line.starts_with(kMediaLength)) {
                    mediaAnnounced_ = number(kMediaLength);
                }
            }
            document.remove_prefix(end + 2);
        }
        document_ = document;
    }

    std::unique_ptr<platform::HttpRequest> get(std::string_view url) override {
        auto request = std::make_unique<Request>();
        const bool isDocument = url.ends_with("?id=1");
        request->shared->body = isDocument ? document_ : standInFor(url);
        request->announced = std::max(request->shared->body.size(), isDocument ? announced_ : mediaAnnounced_);
        waiting_.push_back({request->shared, request->announced});
        return request;
    }

    void poll() override {
        for (const auto& [waiting, announced] : std::exchange(waiting_, {})) {
            if (const auto response = waiting.lock()) {
                if (announced > response->mostBodyBytes) {
                    *response = {.state = platform::HttpResponse::State::Failed,
                                 .isTooLarge = true,
                                 .error = "the file is too large: the server announces " + std::to_string(announced) +
                                          " bytes"};
                } else {
                    response->state = platform::HttpResponse::State::Succeeded;
                    response->receivedBytes = response->body.size();
                }
            }
        }
    }
    int requestsUnderWay() const override { return static_cast<int>(waiting_.size()); }
    void waitForActivity(double /*seconds*/) override {}

private:
    struct Request final : platform::HttpRequest {
        platform::HttpResponse& response() override { return *shared; }

        std::shared_ptr<platform::HttpResponse> shared = std::make_shared<platform::HttpResponse>();
        std::size_t announced = 0;
    };

    std::string document_;
    std::size_t announced_ = 0;
    std::size_t mediaAnnounced_ = 0;
    std::vector<std::pair<std::weak_ptr<platform::HttpResponse>, std::size_t>> waiting_;
};

/// Claims to be heard, so that clips are decoded and mixed.
class HungryAudio final : public platform::AudioOutput {
public:
    bool audible() const override { return true; }
    void queue(std::span<const float> /*samples*/) override {}
    int queuedFrames() const override { return 0; }
    void discardQueued() override {}
};

/// A machine with the real packaged files and fonts, which touches nothing else.
playtest::Options machineWith(std::function<void(platform::Services&)> adjust = [](platform::Services&) {}) {
    return {.storage = "unused", .server = "http://unused", .adjustServices = [adjust](platform::Services& services) {
                const platform::Services real = std::exchange(services, platform::silentServices());
                services.display = platform::silentDisplay(kDisplaySize);
                services.packaged = real.packaged;
                services.regularFont = real.regularFont;
                services.boldFont = real.boldFont;
                adjust(services);
            }};
}

void mashAndDraw(playtest::Driver& child, int times, float secondsEach) {
    for (int time = 0; time < times; ++time) {
        renderer().draw();
        child.mash(secondsEach);
    }
    renderer().draw();
}

void playFirstScene(playtest::Driver& child, const std::shared_ptr<AssetSource>& source, int times, float secondsEach) {
    if (source && !source->scenePaths().empty()) {
        const SceneLoad load = scenes().load(source->scenePaths()[0], {.from = source});
        child.frames();
        if (!load.hasFailed()) {
            mashAndDraw(child, times, secondsEach);
        }
    }
}

} // namespace

Errors playBundle(std::string_view zip) {
    playtest::Driver child(
        machineWith([](platform::Services& services) { services.audio = std::make_shared<HungryAudio>(); }));
    playFirstScene(child, Bundle::openBytes("fuzzed", std::string(zip)), 1, 0.05F);
    return child.errors();
}

Errors playScene(std::string_view json) {
    playtest::Driver child(machineWith());
    playFirstScene(child, std::make_shared<OneScene>(json), 6, 0.3F);
    return child.errors();
}

Errors playQuiz(std::string_view json) {
    playtest::Driver child(
        machineWith([json](platform::Services& services) { services.http = std::make_shared<QuizService>(json); }));
    child.call("LoadGame", "1");
    child.frames(10);
    // Media come a few at a time, each in a frame or two; a document that is refused is asked for again, and waited for
    // no longer.
    const auto isFetchingMedia = [] {
        const auto games = lessons::GameManager::I;
        return games && games->totalFiles > games->fileLoaded;
    };
    for (int frame = 0; frame < kMostLoadingFrames && child.sees("LoadingMenu") && isFetchingMedia(); ++frame) {
        child.frames();
    }
    if (!child.sees("LoadingMenu")) {
        mashAndDraw(child, 4, 2);
    }
    return child.errors();
}

Errors showText(std::string_view text) {
    playtest::Driver child(machineWith());
    Node& canvas = Node::create("Canvas");
    canvas.add<Canvas>();
    for (const Vec2 size : {Vec2{}, Vec2{30, 30}, Vec2{600, 200}}) {
        Node& node = Node::create("Label", canvas);
        node.setSize(size);
        Label& label = node.add<Label>();
        label.setText(std::string(text));
        label.bold = size.x == size.y;
        label.outline = size.x / 200;
        label.wrappedHeight();
    }
    renderer().draw();
    return child.errors();
}

Errors playVideo(std::string_view mp4) {
    playtest::Driver child(machineWith([mp4](platform::Services& services) {
        services.audio = std::make_shared<HungryAudio>();
        services.codecs = platform::openCodecs();
        services.storage->write("fuzzed.mp4", mp4);
    }));
    Node& canvas = Node::create("Canvas");
    canvas.add<Canvas>();
    Node& screen = Node::create("Screen", canvas);
    screen.setSize({160, 90});
    auto& player = screen.add<VideoPlayer>();
    screen.add<VideoDisplay>();
    bool isRefused = false;
    player.events.connect(player, [&](VideoPlayer::Event event) { isRefused |= event == VideoPlayer::Event::Error; });
    player.open(VideoPlayer::Location::Storage, "fuzzed.mp4");
    for (int frame = 0; frame < kMostVideoFrames && player.isOpen(); ++frame) {
        renderer().draw();
        child.frames();
    }
    Errors errors = child.errors();
    for (const std::string& warning : child.warnings()) {
        if (isRefused && warning.find("Cannot play") != std::string::npos) {
            errors.push_back(warning);
        }
    }
    return errors;
}

} // namespace fuzz
