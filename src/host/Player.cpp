/*
 * Joins an embedding host to the engine: the host's settings become platform services and world
 * settings, its calls go to the switchboard, and its input events go to the engine's input queue.
 * Each frame first lets the switchboard advance and then runs the world, so a call takes effect
 * before the frame's own work. Drawing is handed to the world as a callback, which lets the same
 * frame run with or without a picture.
 */
#include "host/Player.h"

#include "engine/World.h"
#include "engine/assets/Decoding.h"
#include "engine/draw/Renderer.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "host/Switchboard.h"
#include "platform/Services.h"

namespace player {
namespace {

constexpr std::string_view kFinishMethod = "IDFinish";
constexpr const char* kAddressFile = "db.bytes";
constexpr const char* kContentFolder = "/version16/";

platform::Services openServices(const Settings& settings) {
    const platform::ServiceSettings machine{
        .packagedFolder = settings.packagedFolder,
        .storageFolder = settings.storageFolder,
        .display = {.size = {static_cast<int>(engine::kScreenSize.x), static_cast<int>(engine::kScreenSize.y)},
                    .fitsScreen = settings.fitsScreen}};
    platform::Services services =
        settings.window ? platform::desktopServices(machine) : platform::headlessServices(machine);
    // This runs before the world is built on the services, so whatever the host replaces here is
    // in place from the start.
    if (settings.adjustServices) {
        settings.adjustServices(services);
    }
    return services;
}

engine::WorldSettings worldSettings(const Settings& settings) {
    engine::WorldSettings world{.packagedFolder = settings.packagedFolder,
                                .storageFolder = settings.storageFolder,
                                .platformName = settings.platformName,
                                .seed = settings.seed,
                                .values = settings.values,
                                .onQuit = settings.onQuit,
                                .onPortrait = settings.onPortrait,
                                .onTrace = settings.onTrace};
    // Every method gets an empty string back; only the finishing one reaches the host, and only if
    // it set a callback.
    world.onHostCall = [onFinish = settings.onFinish](std::string_view method, std::string_view text) {
        if (method == kFinishMethod && onFinish) {
            onFinish(text);
        }
        return std::string();
    };
    // All trailing slashes are cut because the content folder brings its own: "abc//" becomes
    // "abc", and the address file then reads "abc/version16/". `emplace` leaves a "service" that
    // the host already put in `values` as it was.
    if (!settings.server.empty()) {
        const std::string server = settings.server.substr(0, settings.server.find_last_not_of('/') + 1);
        world.packagedOverrides[kAddressFile] = server + kContentFolder;
        world.values.emplace("service", server);
    }
    return world;
}

} // namespace

// The order of the members matters: the world is built on the services, and the switchboard's
// constructor already looks for a scene, so it comes last. Destruction runs the other way round.
struct Player::State {
    explicit State(const Settings& settings)
        : services(openServices(settings)), world(services, worldSettings(settings)) {}

    platform::Services services;
    engine::World world;
    engine::InputSystem& input = engine::inputSystem();
    Switchboard switchboard;
};

Player::Player(Settings settings) : state_(std::make_unique<State>(settings)) {}

// Defaulted here rather than in the header, because the `unique_ptr` can delete `State` only where
// that type is complete.
Player::~Player() = default;

void Player::call(std::string_view operation, std::string_view text) {
    state_->switchboard.queue(operation, text);
}

bool Player::hasWaitingCalls() const {
    return state_->switchboard.isBusy();
}

void Player::handle(const platform::InputEvent& event) {
    // These two only make the shown picture out of date, so they end here; a resize also goes on
    // to the input queue.
    if (event.kind == platform::InputEvent::Kind::Exposed || event.kind == platform::InputEvent::Kind::Restored) {
        engine::renderer().invalidate();
        return;
    }
    // A window that was resized may have new pixels, even at its old size.
    if (event.kind == platform::InputEvent::Kind::Resized) {
        engine::renderer().invalidate();
    }
    state_->input.queue(event);
}

void Player::runFrame() {
    state_->switchboard.advance();
    state_->world.runFrame();
}

bool Player::runAndDrawFrame() {
    bool drew = false;
    state_->switchboard.advance();
    // The result stays false when the world does not run the callback, as well as when the
    // renderer declines to draw.
    state_->world.runFrame([&drew] { drew = engine::renderer().drawIfReady(); });
    return drew;
}

bool Player::awaitBackgroundWork(double mostSeconds) {
    // A caller may pass the time left until a moment already gone; a negative wait becomes zero,
    // and the deadline is then now.
    const auto wait = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(std::max(mostSeconds, 0.0)));
    return engine::awaitBackgroundWork(std::chrono::steady_clock::now() + wait);
}

platform::Services& Player::services() {
    return state_->services;
}

} // namespace player
