/*
 * Pushes and pops four small panels in a test player and checks which are shown and in which order
 * their hooks run. Panels A and B write each hook to the trace, where the tests read order and
 * timing, while `shown` tells what can be seen at that moment. Only A has slide animations, so
 * tests that need it gone first wait 0.15 seconds.
 */
#include "minigames/panels/AnimatedPanel.h"
#include "minigames/panels/GameGui.h"
#include "support/Stage.h"

namespace lessons {
namespace {

using namespace testing;

class NotingPanel final : public AnimatedPanel {
public:
    void panelWillShow() override { note("willShow"); }
    void panelDidShow() override { note("didShow"); }
    void panelWillHide() override { note("willHide"); }
    void panelDidHide() override { note("didHide"); }

    bool fails = false;

private:
    void note(std::string_view hook) const {
        // The trace comes before the throw, so a hook that fails is still on record.
        trace("text", concat(node().name(), " ", hook));
        if (fails) {
            throw std::runtime_error("broken");
        }
    }
};

ENGINE_COMPONENT(NotingPanel, "test.NotingPanel");

class Panels : public Test {
protected:
    Panels() { stage.at(0.5F); }
    std::string shown() const { return stage.shownIn("Gui"); }

    Stage stage{R"({name: Slide, PullAnimation: {}},
      {name: Gui, GameGui: {panels: [~, A, B, C, D], defaultPanel: A}, children: [
        {name: A, hidden: true, CanvasGroup: {alpha: 0}, test.NotingPanel: {showAnimation: Slide, hideAnimation: Slide}},
        {name: B, hidden: true, CanvasGroup: {alpha: 0}, test.NotingPanel: {}},
        {name: C, hidden: true, CanvasGroup: {alpha: 0}, BaseLesson: {}},
        {name: D, hidden: true, CanvasGroup: {alpha: 0}, PanelController: {}}]})"};
    // Declared after `stage`, because both references lead to what it has loaded and members are
    // initialised in this order.
    Playtest& child = stage.child;
    GameGui& gui = *GameGui::instance();
};

TEST_F(Panels, TheNextPanelWaitsUntilTheLastHasSlidOut) {
    EXPECT_NEAR(child.timeOf("A didShow") - child.timeOf("A willShow"), 0.1, 0.02);
    EXPECT_THAT(stage.placeOf("Slide"), IsAt(0, 800));
    // Showing a panel that is already shown neither calls the callback nor runs willShow a second
    // time.
    gui.currentPanel()->show([] { ADD_FAILURE() << "it was showing already"; });
    EXPECT_EQ(child.countOf("A willShow"), 1);

    gui.pushPanel("B");
    EXPECT_EQ(shown(), "A");
    child.wait(0.15F);
    EXPECT_THAT(child.trace(4), ContainsRegex("A willHide.*A didHide.*B willShow.*B didShow"));
    EXPECT_THAT(stage.placeOf("Slide"), IsAt(0, 0));
    EXPECT_EQ(shown(), "B");
    EXPECT_EQ(gui.currentPanel()->parentStack().get(), &gui);
}

TEST_F(Panels, EachWayOfPoppingShowsThePanelThatIsLeftOnTop) {
    gui.pushPanel("B");
    child.wait(0.15F);
    gui.pushPanel("C");
    gui.pushPanelOnTop(gui.GetPanel("D"));
    EXPECT_EQ(shown(), "C D");

    // C is taken out from beneath D, and once D is gone too, B is left on top. The unknown name
    // changes nothing.
    gui.PopPanel("C");
    gui.PopPanel("D");
    gui.PopPanel("Nowhere");
    EXPECT_EQ(shown(), "B");

    gui.pushPanel("D");
    gui.PopPanel();
    EXPECT_EQ(shown(), "B");

    gui.pushPanel("C");
    gui.PopToTop();
    EXPECT_EQ(shown(), "A");
    EXPECT_EQ(gui.count(), 1);
}

TEST_F(Panels, ATopPanelWithoutOpacityHoldsNothingUp) {
    gui.currentPanel()->setAlpha(0);
    gui.pushPanel("C");
    EXPECT_TRUE(gui.GetPanel("C")->isShowing());

    gui.currentPanel()->setAlpha(0);
    gui.PopPanel();
    EXPECT_TRUE(gui.GetPanel("A")->isShowing());
}

TEST_F(Panels, AnUnknownNameAndAnEmptyStackAreLogged) {
    child.expectError("no panel named \"Nowhere\"");
    gui.pushPanel("Nowhere");
    child.wait(0.15F);
    EXPECT_EQ(shown(), "A");

    child.expectError("no panel to pop");
    gui.PopPanel();
    // The first pop took A, the only panel. This one and `PopToTop` find the stack empty, which
    // gives the two errors counted below.
    gui.PopPanel();
    gui.PopToTop();
    EXPECT_EQ(child.countOf("no panel to pop"), 2);
}

TEST_F(Panels, AHookThatFailsIsLoggedAndTheChangeCompletes) {
    child.get<NotingPanel>("B").fails = true;
    // The first message ends with the exception's text, the others with the panel's name.
    for (const char* error :
         {"PanelWillShow Failed broken", "PanelDidShow Failed B", "PanelWillHide Failed B", "PanelDidHide Failed B"}) {
        child.expectError(error);
    }
    gui.pushPanel("B");
    child.wait(0.15F);
    gui.pushPanel("C");
    EXPECT_EQ(shown(), "C");
}

} // namespace
} // namespace lessons
