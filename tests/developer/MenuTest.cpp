/*
 * Plays through the sample menu as a user would, by tapping topics, tiles, the list of ids and the
 * fixed buttons, and checks which scene opens and how the menu looks on return. Two helpers page
 * through a topic's tiles, either to collect the titles or to tap one of them. Further tests time
 * the boot scene that leads to the menu, and a simulator that opens and leaves lessons on a
 * schedule.
 */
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

const Playtest::Options kDeveloper{.settings = {{SampleMenu::kDeveloperSetting, "true"}}};

/// The titles on the tiles of the topic, page after page.
std::vector<std::string> titlesIn(Playtest& child, const char* topic) {
    child.tap(topic);
    std::vector<std::string> titles;
    // Marks the start: the pages go round, so the loop ends when this title stands on the first
    // tile again. That needs a title that comes first on one page only.
    std::string firstPage = child.textOf("Tile0/Title");
    do {
        for (int tile = 0; tile < SampleMenu::kTilesAPage; ++tile) {
            // A page need not fill all its tiles, and the hidden ones are passed over.
            if (const std::string name = concat("Tile", tile); child.sees(name)) {
                titles.push_back(child.textOf(name + "/Title"));
            }
        }
        // A topic of a single page has no such button and is done after one round.
        if (!child.sees("NextPage")) {
            break;
        }
        child.tap("NextPage");
    } while (child.textOf("Tile0/Title") != firstPage);
    return titles;
}

/// Taps the topic, turns its pages until the title shows and taps that tile.
void choose(Playtest& child, const char* topic, std::string_view title) {
    child.tap(topic);
    // The pages go round without end, so the limit is what stops the search for a title that is
    // not there.
    for (int page = 0; page < 20; ++page) {
        for (int tile = 0; tile < SampleMenu::kTilesAPage; ++tile) {
            if (const std::string name = concat("Tile", tile);
                child.sees(name) && child.textOf(name + "/Title") == title) {
                child.tap(name);
                return;
            }
        }
        child.tap("NextPage");
    }
    // Ends this helper only: the calling test runs on with the failure noted.
    FAIL() << title << " is not in " << topic;
}

TEST(Menu, ShowsEverySampleAsAPictureTileInItsTopicsAndTheWorkshopOnlyToDevelopers) {
    Playtest child;
    openMenu(child);
    // The list holds each sample once, while a tile may stand in more than one topic.
    EXPECT_EQ(child.find<DropDown>().options().size(), project::samples().size());
    EXPECT_FALSE(child.sees("Workshop"));

    const std::vector<std::string> questions = titlesIn(child, "Questions");
    EXPECT_THAT(questions, testing::Contains("Under the sea"));
    EXPECT_THAT(questions, testing::Not(testing::Contains(testing::AnyOf("Our pets", "Card pairs"))));
    EXPECT_EQ(questions.size(), 15U);
    for (int tile = 0; tile < SampleMenu::kTilesAPage; ++tile) {
        const Node& shown = child.node(concat("Tile", tile, "/Shot"));
        EXPECT_TRUE(shown.get<Image>()->picture.decodes()) << "every sample has a picture of its first screen";
        // An underscore would mean that an id such as "gamespre_Sea" is shown in place of a title.
        EXPECT_THAT(child.textOf(concat("Tile", tile, "/Title")), testing::Not(testing::HasSubstr("_")));
    }
}

TEST(Menu, ATileSaysItsTitleThenOpensItsSampleAndTheMenuComesBackAsItWasLeft) {
    Playtest child;
    openMenu(child);
    choose(child, "Questions", "Under the sea");
    EXPECT_EQ(child.countOf("sound Questions"), 1) << "a topic says its title";
    EXPECT_TRUE(child.seesText("Questions"));
    child.until("sound gamespre_Sea");
    // Tapped while the chosen title is still being said, when the sample has not opened yet.
    child.tap("Tile0");
    child.until("scene Sea");
    EXPECT_EQ(child.countOf("scene Loader"), 1) << "a second tap while the title is said opens nothing";

    openMenu(child);
    // The reopened menu shows the tiles again and not the topics, so Back is needed to reach
    // another topic.
    EXPECT_TRUE(child.sees("Tiles"));
    EXPECT_TRUE(child.seesText("Under the sea"));
    child.tap("Back");
    EXPECT_TRUE(child.sees("Topics"));

    choose(child, "Quiz games", "Card pairs");
    child.until("scene GameMemory");
    child.key(Key::Enter);
    openMenu(child);
    // Three visits to the menu have to leave one surviving node, not one for each visit.
    EXPECT_EQ(scenes().survivors().root().childCount(), 1);
}

TEST(Menu, TheGrownUpsListOpensItsChoiceAndComesBackWithIt) {
    Playtest child;
    openMenu(child);
    child.tap("ById");
    // The list's options are ids, though the closed list shows the title of the one chosen.
    child.find<DropDown>().choose(child.find<DropDown>().options().indexOf("gamespre_Sea"));
    child.tap("Play");
    child.until("scene Sea");

    openMenu(child);
    EXPECT_EQ(child.textOf("DropDown/Title"), "Under the sea");
    child.tap("ById");
    child.tap("Next");
    EXPECT_NE(child.textOf("Caption"), "gamespre_Sea");
    child.tap("Previous");
    EXPECT_EQ(child.textOf("Caption"), "gamespre_Sea");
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

    // Replaces the whole text, so nothing of the unknown id is left in front of the new one.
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
        // The sample opened in the round before took the menu's place, so each round starts with a
        // new one.
        openMenu(child);
        child.tap("ById");
        // The part of the button's text after the first underscore names the loading scene: a text
        // "gamespre_Sea" would give "LoaderSea". It is read before the tap, as the button goes
        // with the menu.
        const std::string loader = "Loader" + split(child.textOf(button), '_')[1];
        child.tap(button);
        child.until("scene " + loader);
        child.until("scene ", 2);
    }
}

TEST(Menu, EveryDeveloperSceneOpensFromItAndSurvivesMashing) {
    Playtest child(kDeveloper);
    openMenu(child);
    // A copy, because the menu that owns the table is gone as soon as the first scene opens.
    const Table<std::string> all = child.find<SampleMenu>().developerScenes;
    EXPECT_TRUE(child.sees("Workshop"));
    EXPECT_EQ(child.find<DropDown>().options().size(), project::samples().size() + all.size());
    for (const auto& [name, title] : all) {
        // From the second round on the menu reopens on the workshop's tiles. The first time it
        // shows the topics and there may be no Back, hence a try.
        child.tryTap("Back");
        choose(child, "Workshop", title);
        child.until("scene " + name);
        child.mash(6);
        openMenu(child);
    }
    // Gives anything that the mashed scenes left behind the time to open a scene over the menu.
    child.wait(30);
    EXPECT_EQ(scenes().active().name(), "Menu");
}

TEST(BootScene, TheSliderTakesTwoSecondsAndThenTheNextSceneOpensBesideIt) {
    Playtest child;
    child.call("Load", "Scenes/developer/Boot");
    child.wait(1);
    // One second of two is half the slider.
    EXPECT_NEAR(child.find<Slider>().value(), 0.5, 0.02);
    child.until("scene Menu");
    // Allows 2.00 to 2.06 s, so the menu may come a few frames late but not early.
    EXPECT_NEAR(child.timeOf("scene Menu") - child.timeOf("scene Boot"), 2.03, 0.03);
    EXPECT_TRUE(scenes().findScene("Boot"));
    // Boot is still loaded beside the menu and must not keep the taps from it.
    child.tap("Pre-starters");
    child.tap("Tile0");
    child.until("scene Loader");
}

TEST(HostSimulator, StartsTenLessonsAndLeavesEachAfterTenSeconds) {
    Playtest child;
    child.call("Load", "Scenes/developer/HostSimulator");
    // The first lesson is due after 5 s, its return at 15 s and the next lesson at 25 s, so the
    // tenth starts at 185 s and is left at 195 s.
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
    // Long enough for an eleventh lesson, due 10 s after the last return, to show up in the count.
    child.wait(60);
    EXPECT_EQ(child.countOf("scene LoadNone"), 10);
}

TEST(HostSimulator, WithoutALauncherOnlyTheReturnsHappen) {
    auto child = Playtest::fixture("[{name: Simulator, TestWait: {}}]");
    child.find<BundleManager>().removeFromNode();
    // Just past the tenth return at 195 s: the schedule runs on even though no lesson opens.
    child.wait(200);
    EXPECT_EQ(child.countOf("scene LoadNone"), 10);
    EXPECT_EQ(child.countOf("scene Loader"), 0);
}

} // namespace
} // namespace lessons::developer
