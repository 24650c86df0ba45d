#include "delivery/BundleManager.h"
#include "developer/menu/SampleMenu.h"
#include "engine/widgets/Slider.h"
#include "project/Samples.h"
#include "support/Playtest.h"

namespace lessons::developer {
namespace {

void openMenu(Playtest& child) {
    child.call("Load", SampleMenu::kScene);
    child.frames(2);
}

void choose(Playtest& child, const char* topic, const std::string& option) {
    child.tap(topic);
    for (int page = 0; page < 20 && !child.sees(option); ++page) {
        child.tap("NextPage");
    }
    child.tap(option);
}

TEST(Menu, ListsEverySampleAndSortsThemIntoTopics) {
    Playtest child;
    openMenu(child);
    EXPECT_EQ(child.find<DropDown>().options().size(), project::samples().size());

    child.tap("Questions");
    EXPECT_THAT(child.find<DropDown>().options(), testing::Contains("gamespre_Sea"));
    EXPECT_THAT(child.find<DropDown>().options(),
                testing::Not(testing::Contains(testing::AnyOf("gamesexam_Pets", "quiz 2"))));
}

TEST(Menu, OpensALessonAndAQuizAndComesBackAsItWasLeft) {
    Playtest child;
    openMenu(child);
    choose(child, "Questions", "gamespre_Sea");
    child.tap("Play");
    child.until("scene Sea");

    openMenu(child);
    EXPECT_EQ(child.textOf("DropDown/Title"), "Under the sea");
    child.tap("Next");
    EXPECT_NE(child.textOf("Caption"), "gamespre_Sea");
    child.key(Key::Left);
    EXPECT_EQ(child.textOf("Caption"), "gamespre_Sea");

    choose(child, "Quiz games", "quiz 2");
    child.key(Key::Enter);
    child.until("scene GameMemory");
    child.key(Key::Enter);
    openMenu(child);
    EXPECT_EQ(scenes().survivors().root().childCount(), 1);
}

TEST(Menu, OpensATypedIdButNotAnUnknownKey) {
    Playtest child;
    openMenu(child);
    child.tap("ById");
    child.tap("Input");
    child.type("nosuchkey_Animals");
    child.tap("OpenTest");
    child.wait(1);
    EXPECT_EQ(scenes().active().name(), "Menu");

    child.find<TextInput>().setText("gamespre_Fruit");
    child.tap("OpenTest");
    child.until("scene Fruit");
    EXPECT_TRUE(scenes().find<eventTest>());
}

TEST(Menu, EachFixedButtonOpensTheIdThatItShows) {
    Playtest child;
    for (const char* button : {"test04", "test08", "testpre203", "testpre204", "testVocabs", "testexam01", "testexam02",
                               "testexam0201", "testexam0202", "testexam0301", "testexam0302", "testexam0401",
                               "testexam0402", "testexam0501", "testexam0502", "testexam0503"}) {
        openMenu(child);
        child.tap("ById");
        const std::string loader = "Loader" + split(child.textOf(button), '_')[1];
        child.tap(button);
        child.until("scene " + loader);
        child.until("scene ", 2);
    }
}

TEST(Menu, EveryDeveloperSceneOpensFromItAndSurvivesMashing) {
    Playtest child;
    openMenu(child);
    const Table<std::string> all = child.find<SampleMenu>().developerScenes;
    for (const auto& [name, title] : all) {
        choose(child, "Workshop", name);
        child.tap("Play");
        child.until("scene " + name);
        child.mash(6);
        openMenu(child);
    }
    child.wait(30);
    EXPECT_EQ(scenes().active().name(), "Menu");
}

TEST(BootScene, TheSliderTakesTwoSecondsAndThenTheNextSceneOpensBesideIt) {
    Playtest child;
    child.call("Load", "Scenes/developer/Boot");
    child.wait(1);
    EXPECT_NEAR(child.find<Slider>().value(), 0.5, 0.02);
    child.until("scene Menu");
    EXPECT_NEAR(child.timeOf("scene Menu") - child.timeOf("scene Boot"), 2.03, 0.03);
    EXPECT_TRUE(scenes().findScene("Boot"));
    child.tap("Play");
    child.until("scene Animals");
}

TEST(HostSimulator, StartsTenLessonsAndLeavesEachAfterTenSeconds) {
    Playtest child;
    child.call("Load", "Scenes/developer/HostSimulator");
    float due = child.now() + 5;
    for (const std::string name :
         {"exam01", "PreStarters0107", "MV201", "MV202", "MV203", "MV204", "MV205", "MV206", "MV207", "MV208"}) {
        child.until("scene Loader" + name);
        EXPECT_NEAR(child.now(), due, 0.05) << name;
        child.until("scene ", 2);
        child.until("scene LoadNone");
        EXPECT_NEAR(child.now(), due + 10, 0.05) << name;
        due += 20;
    }
    child.wait(60);
    EXPECT_EQ(child.countOf("scene LoadNone"), 10);
}

TEST(HostSimulator, WithoutALauncherOnlyTheReturnsHappen) {
    auto child = Playtest::fixture("[{name: Simulator, TestWait: {}}]");
    child.find<BundleManager>().removeFromNode();
    child.wait(200);
    EXPECT_EQ(child.countOf("scene LoadNone"), 10);
    EXPECT_EQ(child.countOf("scene Loader"), 0);
}

} // namespace
} // namespace lessons::developer
