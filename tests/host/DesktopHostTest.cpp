#include "host/desktop/RealTimeLoop.h"
#include "support/Playtest.h"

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

} // namespace
} // namespace lessons
