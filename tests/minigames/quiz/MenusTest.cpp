/*
 * Drives the menu stacks of CanvasManager inside a small player scene: opening, closing, reusing
 * and destroying menus, the held back key, and what the end, item and pause menus show. The
 * fixture closes the loading menu before a test body runs, so stack counts and back presses start
 * from nothing. Delays are measured through the Playtest child, whose until runs the game up to a
 * sound or condition and returns the seconds that took.
 */
#include "engine/ui/Canvas.h"
#include "engine/widgets/Button.h"
#include "minigames/quiz/QuizSupport.h"

namespace lessons {
namespace {

/// The quiz player with no game and no menu open.
class QuizMenus : public testing::Test {
protected:
    // The child is a member, so its scene already exists when this runs and the pop has a menu to
    // close.
    void SetUp() override { CanvasManager::Pop(GlobalInfo::LoadingMenu); }

    Playtest child = Playtest::fixture("- {use: theme/quiz/player}");
};

TEST_F(QuizMenus, APathOpensAsOftenAsItIsPushedAndClosedMenusAreUsedAgain) {
    const Ref<BaseUIMenu> first = CanvasManager::Push(GlobalInfo::BlockUIPoup);
    const Ref<BaseUIMenu> second = CanvasManager::Push(GlobalInfo::BlockUIPoup);
    EXPECT_EQ(first, CanvasManager::I->BlockUIPoup);
    EXPECT_EQ(CanvasManager::GetCurrentMenu(), second);
    EXPECT_FALSE(CanvasManager::GetCurrentMenu(eUILayer::Menu));

    EXPECT_TRUE(CanvasManager::Pop(GlobalInfo::BlockUIPoup));
    // Popping by path closed the older of the two open menus. Popping first again therefore
    // reports false, while second is still open and found under the point (5, 5).
    EXPECT_FALSE(CanvasManager::PopSelf(*first, false));
    EXPECT_EQ(input::graphicAt({5, 5}), Ref<Node>(second->node()));
    CanvasManager::PopTop(eUILayer::Popup);
    EXPECT_FALSE(CanvasManager::Pop(GlobalInfo::BlockUIPoup));
    EXPECT_EQ(CanvasManager::GetMenu(GlobalInfo::BlockUIPoup, false), second);

    // Both menus are closed by now, and the one closed last is handed out again in place of a new
    // one.
    EXPECT_EQ(CanvasManager::Push(GlobalInfo::BlockUIPoup), second);
    // With true the menu is destroyed, not kept for reuse, so the Ref turns empty once the frames
    // have run.
    CanvasManager::PopSelf(*second, true);
    child.frames();
    EXPECT_FALSE(second);
}

TEST_F(QuizMenus, AMenuClosesThePopupsNewestFirstAndAMissingOneIsLogged) {
    std::string changes;
    CanvasManager::EventOnMenuPushed.connect(CanvasManager::I,
                                             [&](BaseUIMenu& menu) { changes += " +" + menu.node().name(); });
    CanvasManager::EventOnMenuPopped.connect(CanvasManager::I,
                                             [&](BaseUIMenu& menu) { changes += " -" + menu.node().name(); });
    CanvasManager::Push(GlobalInfo::RecordingPopup);
    CanvasManager::Push(GlobalInfo::TransitionPopup);
    // The path is looked up with "UI/" in front. The failed push returns an empty Ref, leaves both
    // popups open and adds nothing to the recorded changes.
    child.expectError("no menu template \"UI/Menu/Nowhere\"");
    EXPECT_FALSE(CanvasManager::Push("Menu/Nowhere"));
    EXPECT_EQ(CanvasManager::GetUIStackCount(eUILayer::Popup), 2);
    // The popups go before the new menu announces itself, which is why both minus entries stand
    // ahead of +LoadingMenu.
    CanvasManager::Push(GlobalInfo::LoadingMenu);
    EXPECT_FALSE(CanvasManager::IsPopupShown());
    EXPECT_EQ(changes, " +RecordingPopup +TransitionPopup -TransitionPopup -RecordingPopup +LoadingMenu");
}

TEST_F(QuizMenus, GivenACameraTheMenusMoveIntoItsWorldAndStillTakeTaps) {
    CanvasManager::SetRenderCamera(Node::create("Eye").add<Camera>());
    CanvasManager::Push(GlobalInfo::GameOverMenu, {3});
    child.wait(1);
    EXPECT_LT(length(child.node("Finish").position().xy()), 10) << "units, where it had pixels";
    // Finish turns itself off when tapped, so the check after this proves that the tap still found
    // the button through the camera.
    child.tap("Finish");
    EXPECT_FALSE(child.get<Button>("Finish").interactable);
}

TEST_F(QuizMenus, TheDownArrowLightsTheStarsAgain) {
    GameManager::I->JsonGameThenParse.IsEnglish = true;
    CanvasManager::Push(GlobalInfo::GameOverMenu, {2});
    child.until("sound Good job!");
    // The praise has been heard, so two stars are lit. The key must darken them at once and run
    // the whole show again, up to a second praise.
    child.key(Key::Down);
    EXPECT_FALSE(child.sees("Star1"));
    EXPECT_EQ(starsAtTheEnd(child, "Good job!"), 2);
}

TEST_F(QuizMenus, AHeldBackKeyRepeatsUnlessTheSystemIsLoading) {
    struct Listener : BaseUIMenu {
        void HandleSafeChoice() override { ++presses; }
        int presses = 0;
    };
    auto& menu = Node::create("Listener").add<Listener>();
    // The cached menu is found by a path that ends in its node's name, so this push needs no
    // template.
    CanvasManager::AddUIToCache(menu);
    CanvasManager::Push("Menu/Listener");
    child.key(Key::Escape, 0.4F);
    EXPECT_EQ(menu.presses, 3);
    EXPECT_NEAR(menu.MenuActiveTime, 0.4, 0.05);
    // From here the key must not reach the listener, so the count stays at the 3 presses of the
    // first hold.
    CanvasManager::ShowSystemLoadingPopup(true);
    child.key(Key::Escape, 0.4F);
    EXPECT_EQ(menu.presses, 3);
}

TEST_F(QuizMenus, TheEndMenuLightsItsStarsAndPraisesInTheDocumentsLanguage) {
    // The star count may arrive as a number or as text, and 5 is capped at the three stars there
    // are. The fanfare follows the number lit: coin for 1, start for 2, win for 3.
    const struct {
        MenuParameter stars;
        int lit;
        bool english;
        const char* fanfare;
        const char* praise;
    } cases[] = {{1, 1, true, "coin", "Keep trying!"},
                 {"2", 2, true, "start", "Good job!"},
                 {2, 2, false, "start", "Bé làm tốt lắm!"},
                 {5, 3, false, "win", "Bé thật xuất sắc!"}};
    for (const auto& each : cases) {
        GameManager::I->JsonGameThenParse.IsEnglish = each.english;
        CanvasManager::Push(GlobalInfo::GameOverMenu, {each.stars});
        EXPECT_NEAR(child.until(concat("sound ", each.fanfare)), 0.3, 0.04);
        const float fanfare = child.now();
        EXPECT_EQ(starsAtTheEnd(child, each.praise), each.lit);
        // Praise comes one step of 0.45 seconds after the last star: about 0.9 seconds after the
        // fanfare for one star, 1.8 for three.
        EXPECT_NEAR(child.now() - fanfare, 0.45 * (each.lit + 1), 0.1);

        child.tap("Finish");
        EXPECT_FALSE(child.get<Button>("Finish").interactable);
        CanvasManager::Pop(GlobalInfo::GameOverMenu);
    }
}

TEST_F(QuizMenus, AnItemIsShownForAsLongAsItsWordTakesOrForTwoSeconds) {
    int done = 0;
    GameEvent::DoneShowItem.connect(GameManager::I, [&done] { ++done; });
    // 8000 samples at 8000 a second last one second, which is how long the popup must stay once
    // the word starts.
    const Sound second = Sound::fromSamples("cat", std::vector<float>(8000), 8000);
    CanvasManager::Push(GlobalInfo::ShowItemPopup, {Picture(), second, "cat"});
    EXPECT_NEAR(child.until("sound cat"), 0.3, 0.04);
    EXPECT_EQ(child.textOf("ItemWord"), "cat");
    EXPECT_NEAR(child.until([&] { return done == 1; }), 1, 0.04);
    EXPECT_FALSE(child.sees("ShowItemPopup"));

    // No sound is passed here, so there is no clip length to go by and the two seconds apply.
    CanvasManager::Push(GlobalInfo::ShowItemPopup, {3, "no clip"});
    EXPECT_NEAR(child.until([&] { return done == 2; }), 2, 0.04);
}

TEST_F(QuizMenus, ContinueEndsAPause) {
    packaged::findTemplate("UI/Popup/PausePopup").instantiate(CanvasManager::I->node()).show();
    // The button has to work while game time stands still, or a paused game could not be resumed.
    gameClock().setTimeScale(0);
    child.tap("Continue");
    EXPECT_FALSE(child.sees("PausePopup"));
    EXPECT_EQ(gameClock().timeScale(), 1);
}

} // namespace
} // namespace lessons
