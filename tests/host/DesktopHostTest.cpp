#include "engine/time/Clock.h"
#include "host/desktop/HomeButton.h"
#include "host/desktop/RealTimeLoop.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "support/Playtest.h"

#include <chrono>

namespace lessons {
namespace {

TEST(DesktopHost, AQuitRequestEndsOnlyALessonNamedOnTheCommandLineBeforeTheMenuWasShown) {
    Playtest child("gamespre_Sea");

    desktop::RealTimeLoop named(/*startsOnMenu=*/false);
    EXPECT_TRUE(named.askToQuit(child.player()));
    EXPECT_TRUE(named.stopped());

    desktop::RealTimeLoop fromMenu;
    EXPECT_FALSE(fromMenu.askToQuit(child.player()));
    EXPECT_FALSE(fromMenu.stopped());
    child.until("scene Menu", 5);

    child.launch("gamespre_Sea");
    desktop::RealTimeLoop namedThenHome(/*startsOnMenu=*/false);
    namedThenHome.leaveForMenu(child.player());
    child.until("scene Menu", 5);
    child.launch("gamespre_Sea");
    EXPECT_FALSE(namedThenHome.askToQuit(child.player()));
    EXPECT_FALSE(namedThenHome.stopped());
    child.until("scene Menu", 5);
}

TEST(DesktopHost, TheMenuAsksBeforeItQuitsAndThenEndsTheProgram) {
    Playtest child;
    child.call("Load", "Scenes/developer/Menu");
    child.wait(0.5);
    EXPECT_FALSE(child.sees("QuitPage"));
    child.call("askToQuit"); // As Escape does.
    EXPECT_TRUE(child.sees("QuitPage"));
    child.tap("KeepPlaying");
    EXPECT_FALSE(child.sees("QuitPage"));
    EXPECT_EQ(child.countOf("host quit"), 0);

    child.tap("Quit");
    child.tap("StopPlaying");
    EXPECT_EQ(child.countOf("host quit"), 1);
    desktop::RealTimeLoop loop;
    EXPECT_TRUE(loop.askToQuit(child.player())) << "the menu's own quit ends the program";
}

TEST(DesktopHost, AStoredLessonIsInByTheEndOfTheHeadStart) {
    const platform::TemporaryFolder storage;
    {
        const Playtest firstTime("gamespre_Animals", {.storage = storage.path()});
    }
    Playtest child({.storage = storage.path()});
    child.player().call("callGame", "gamespre_Animals");
    const std::int64_t start = engine::gameClock().frame();
    // Patience enough for a busy machine: what is tested is that the head start waits for the bundle, not how soon.
    constexpr double kPatienceSeconds = 60;
    desktop::RealTimeLoop::giveHeadStart(child.player(), kPatienceSeconds);
    EXPECT_EQ(child.countOf("scene Animals"), 1) << "its bundle was read on another thread meanwhile";
    EXPECT_LT(engine::gameClock().frame() - start, desktop::RealTimeLoop::kHeadStartFrames)
        << "the lesson's own frames are left to run as they are shown";
}

TEST(DesktopHost, ALoopStoppedAfterATurnEndsWithoutWaitingForTheNextTick) {
    Playtest child("gamespre_Animals");
    desktop::RealTimeLoop loop;
    constexpr int kTurns = 10; // By then the frames go on in step, and no longer wait for pictures.
    int turns = 0;
    std::chrono::steady_clock::time_point lastTurnEnded;
    loop.run(child.player(), [&](const desktop::RealTimeLoop::Turn&) {
        lastTurnEnded = std::chrono::steady_clock::now();
        if (++turns == kTurns) {
            loop.stop();
        }
    });
    // What must not follow the last turn is a sleep until the next frame is due.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - lastTurnEnded).count(),
              player::Player::kFrameSeconds / 2);
}

TEST(DesktopHost, TheHomeButtonStandsInABarBesideTheStageOrOverItsBottomLeftCorner) {
    // A window of the stage's shape, twice its size: the corner of the stage.
    EXPECT_EQ(desktop::HomeButton::placeIn({2668, 1500}), (platform::PixelRect{16, 1500 - 16 - 104, 104, 104}));
    // Bars too narrow for it: still over the stage, inside the bar's edge.
    EXPECT_EQ(desktop::HomeButton::placeIn({1374, 750}).x, 20 + 8);
    // A wide window: in the middle of the left bar, at the stage's bottom.
    const platform::PixelRect inBar = desktop::HomeButton::placeIn({1934, 750});
    EXPECT_EQ(inBar.x, (300 - 52) / 2);
    EXPECT_EQ(inBar.y + inBar.height, 750 - 8);
}

/// Hides that its screen keeps what it shows, as a window drawn with OpenGL does not.
class Forgetful final : public platform::ForwardingDisplay {
public:
    using ForwardingDisplay::ForwardingDisplay;
    bool keepsShownFrame() const override { return false; }
};

// A frame drawn only where it changed, away from the button: on a screen that keeps its frame the button is still
// there; on one that does not, it is drawn again whole.
TEST(DesktopHost, TheHomeButtonIsOnEveryFrameShownWhetherOrNotTheScreenKeepsIt) {
    constexpr platform::Rgba kSky{100, 180, 255, 255};
    for (const bool keeps : {true, false}) {
        std::shared_ptr<platform::Display> screen = platform::openOffscreenDisplay({.size = {1334, 750}});
        if (!keeps) {
            screen = std::make_shared<Forgetful>(screen);
        }
        auto button = std::make_shared<desktop::HomeButton>();
        button->setShown(true);
        const auto display = desktop::drawOver(screen, button, [] { return 0.0; });
        const platform::PixelRect place = desktop::HomeButton::placeIn({1334, 750});
        const platform::PixelRect awayFromIt{600, 300, 40, 40};
        display->setTarget(nullptr);
        display->clear(kSky);
        display->present();
        if (!keeps) {
            display->clear(kSky); // The whole screen, as the copy of a kept frame would be.
        }
        display->presentAreas(std::span(&awayFromIt, 1));

        const platform::Picture shown = display->readPixels();
        EXPECT_NE(shown.at(place.x + place.width / 2, place.y + place.height / 2), kSky) << keeps;
    }
}

TEST(DesktopHost, OnlyASecondTapOnTheHomeButtonSoonAfterTheFirstLeaves) {
    using Tap = desktop::HomeButton::Tap;
    constexpr platform::PixelSize kWindow{1334, 750};
    constexpr float kX = 34;
    constexpr float kY = 750 - 34;
    constexpr double kSoon = desktop::HomeButton::kAskSeconds - 0.5;
    constexpr double kLate = desktop::HomeButton::kAskSeconds + 0.5;

    desktop::HomeButton home;
    EXPECT_EQ(home.tap(kX, kY, kWindow, 0), Tap::Missed) << "hidden, on the menu";
    home.setShown(true);
    EXPECT_EQ(home.tap(kX + 40, kY, kWindow, 1), Tap::Missed) << "beside it";
    EXPECT_FALSE(home.isAsking(1));

    EXPECT_EQ(home.tap(kX, kY, kWindow, 10), Tap::Asks);
    EXPECT_TRUE(home.isAsking(10 + kSoon));
    EXPECT_EQ(home.tap(kX, kY, kWindow, 10 + kSoon), Tap::Leaves);
    EXPECT_FALSE(home.isAsking(10 + kSoon)) << "the question is answered";

    EXPECT_EQ(home.tap(kX, kY, kWindow, 20), Tap::Asks);
    EXPECT_FALSE(home.isAsking(20 + kLate));
    EXPECT_EQ(home.tap(kX, kY, kWindow, 20 + kLate), Tap::Asks) << "a late second tap only asks again";

    EXPECT_EQ(home.tap(kX, kY, kWindow, 30), Tap::Asks);
    home.setShown(false);
    home.setShown(true);
    EXPECT_EQ(home.tap(kX, kY, kWindow, 31), Tap::Asks) << "the menu in between forgot the question";
}

TEST(DesktopHost, FullScreenTurnsOnF11AndOnAltWithEnter) {
    using Kind = platform::InputEvent::Kind;
    using platform::Key;
    const auto turns = [](Kind kind, Key key, bool alt) {
        return desktop::RealTimeLoop::isFullScreenKey({.kind = kind, .key = key, .alt = alt});
    };
    EXPECT_TRUE(turns(Kind::KeyDown, Key::F11, false));
    EXPECT_TRUE(turns(Kind::KeyDown, Key::Enter, true));
    EXPECT_FALSE(turns(Kind::KeyDown, Key::Enter, false)) << "Enter alone is the lessons'";
    EXPECT_FALSE(turns(Kind::KeyUp, Key::F11, false)) << "a key turns it once, going down";
    EXPECT_FALSE(turns(Kind::KeyDown, Key::Space, true));
}

} // namespace
} // namespace lessons
