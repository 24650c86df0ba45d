/*
 * Checks the components that hold a lesson's data: which cards they show, park or light up for a
 * question, and what they return for indexes and names they do not know. One fixture serves most
 * of the tests, with four cards and three holders that refer to them. The cards are real nodes, so
 * the tests read the result of a call from their positions, labels and visibility.
 */
#include "core/data/DataEditorMore.h"
#include "core/data/ModelEditor.h"
#include "core/data/Placement.h"
#include "core/data/Results.h"
#include "core/relays/ItemRelays.h"
#include "support/Playtest.h"

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The cards stand at x 0, 100, 200 and 300. The dog's Halo has no Glow, and the first step of
// "Review" ends with a null item; the tests of the editor lean on both.
constexpr const char* kHolders = R"(
- name: Cards
  children:
    - for: word in ['cat', 'dog', 'hen', 'pig']
      name: $word
      at: [$(index * 100), 0]
      Image: {}
      ItemClick: {id: $word}
      children:
        - {name: Word, Label: {}}
        - {name: Halo, hidden: true, Image: {}, Glow: {if: word != 'dog'}}
- {name: Sounds, AudioChannel: {}, SoundSources: {soundSources: [.]}}
- {name: Farm}
- {name: Barn}
- name: Sentences
  DataEditor:
    wordLists: {image: [cat, dog, hen], Words: [{wordLeft: It, wordBetween: is, wordRight: red}]}
- name: Lesson
  DataEditorMore:
    _soundManager: Sounds
    wordLists:
      image: [Cards/*]
      wordClip: [{clipOne: [a, b], clipTwo: [c], clipThree: [d]}]
      clip: [{clipEffect: ["sfx:effect", "sfx:yes", "sfx:no", "sfx:click"], clipOne: ["sfx:pop"], clipTwo: ["sfx:bell"]}]
- name: Review
  Model.Editor:
    soundManager: Sounds
    data:
      images: [Cards/*]
      nodeManage:
        - {BackGround: Farm, GameItems: [cat, dog, ~]}
        - {BackGround: Barn, GameItems: [hen]}
)";

TEST(DataEditor, ViewShowsTheAnswerWithTheFirstTwoOthersAndParksTheRest) {
    auto child = Playtest::fixture(kHolders);
    const auto placeOf = [&](const char* card) { return child.node(card).position(); };
    // The second round starts from the cards as the first one left them, with "hen" already
    // parked, so it would fail if the places were taken from where the cards lie now.
    for (int question = 0; question < 2; ++question) {
        child.find<DataEditorMore>().view("pig");
        // "pig" began at x 300 and now holds one of the first three places. Which one is left
        // open, hence the comparison without order.
        EXPECT_THAT((std::vector{placeOf("pig"), placeOf("cat"), placeOf("dog")}),
                    UnorderedElementsAre(Vec3(0, 0), Vec3(100, 0), Vec3(200, 0)));
        EXPECT_EQ(placeOf("hen"), Vec3(0, 5000));
    }
}

TEST(DataEditor, SpreadsASentenceOverExactlyThreeImages) {
    auto child = Playtest::fixture(kHolders);
    // "Lesson" lists four images and no `Words`, so the labels stay empty. "Sentences" has three
    // images, and its left, middle and right words go to "cat", "dog" and "hen" in that order.
    child.find<DataEditorMore>().PlayContent(0);
    EXPECT_EQ(child.textOf("cat"), "");
    child.get<DataEditor>("Sentences").PlayContent(0);
    EXPECT_EQ(concat(child.textOf("cat"), " ", child.textOf("dog"), " ", child.textOf("hen")), "It is red");
}

TEST(DataEditor, UnknownListsAndEffectsAreEmpty) {
    auto child = Playtest::fixture(kHolders);
    const auto& holder = child.find<DataEditorMore>();
    EXPECT_THAT(holder.choinWordClip(2), ElementsAre("d"));
    // An index past the last list gives two empty strings, not an empty list.
    EXPECT_THAT(holder.choinWordClip(3), ElementsAre("", ""));
    EXPECT_EQ(holder.choinClipSound(0).front().name(), "pop");
    EXPECT_EQ(holder.choinClipSound(1).front().name(), "bell");
    // Even for an unknown index the list has a first element, which is an empty sound, so callers
    // may take `front()`.
    EXPECT_FALSE(holder.choinClipSound(-1).front());
    // "jump" leads to the fourth entry of `clipEffect`, while a name that is not known, such as
    // "clock", gives an empty sound.
    EXPECT_EQ(holder.effectClip("jump").name(), "click");
    EXPECT_FALSE(holder.effectClip("clock"));
}

TEST(ModelEditor, ShowsOneStepAndClearsOnlyRealGlows) {
    auto child = Playtest::fixture(kHolders);
    auto& editor = child.find<Model::Editor>();
    const auto shownOf = [&](List<std::string> names) {
        std::erase_if(names, [&](const std::string& name) { return !child.node(name).isShown(); });
        return names;
    };
    editor.GlowScene(0);
    EXPECT_THAT(shownOf({"cat/Halo", "dog/Halo", "hen/Halo"}), ElementsAre("cat/Halo", "dog/Halo"));
    editor.GlowScene(1);
    // Step 1 lights "hen" and clears "cat". The dog's Halo stays lit from step 0 because it
    // carries no Glow, which is the mark that clearing goes by.
    EXPECT_THAT(shownOf({"cat/Halo", "dog/Halo", "hen/Halo"}), ElementsAre("dog/Halo", "hen/Halo"));
    editor.GameAction(1);
    EXPECT_THAT(shownOf({"Farm", "cat", "dog", "Barn", "hen"}), ElementsAre("Barn", "hen"));
}

TEST(ModelEditor, PutsTheAnswerFirstAndParksNewThings) {
    auto child = Playtest::fixture(kHolders);
    const auto items = child.find<Model::Editor>().getItems("hen", true);
    // The answer comes first; the second item must differ from it, and the third from the second.
    EXPECT_THAT(items, ElementsAre(Ref(child.node("hen")), testing::Ne(items[0]), testing::Ne(items[1])));
    // New things start 8000 above their parent, away from the stage, until a game places them.
    EXPECT_EQ(Model::Editor::createPrefab(child.node("Farm"), "Prefabs/Bone/lulo")->localPosition(), Vec3(0, 8000));
    EXPECT_GE(Model::Editor::clips("Audio/yes").count(), 4);
    EXPECT_GE(Model::Editor::clips("Audio/no").count(), 4);
}

TEST(DataFinish, ResetKeepsTheQuestionNumbers) {
    DataFinish results{.contents = {"cat"}, .links = {"cat.mp4"}, .stt = {4}};
    // `stt` keeps its 4 while both text lists are emptied.
    results.reset();
    EXPECT_TRUE(results.contents.empty() && results.links.empty());
    EXPECT_THAT(results.stt, ElementsAre(4));
}

TEST(Markers, CarryWhatTheSceneGaveThem) {
    auto child = Playtest::fixture(R"(
- {name: Worm, TouchWorm: {id: 3}, GameClass: {oldPos: [4, 5]}, HalkEvent: {}, EventCheck: {}, ShuffleArray: {}}
- {name: Plain, TouchWorm: {}, BuildPos: {headPos: {Pos: [{girdPos: [[1, 2]]}]}}}
)");
    // The values are read from a clone, so they must be carried over by copying and not just set
    // when the scene is built.
    const Node& copy = child.node("Worm").clone();
    EXPECT_EQ(copy.get<TouchWorm>()->id, 3);
    EXPECT_EQ(copy.get<GameClass>()->oldPos, Vec3(4, 5));
    // Without an `id` in the scene the value is 100, and a grid entry without a scale gets 1 on
    // each axis, so it does not vanish.
    EXPECT_EQ(child.get<TouchWorm>("Plain").id, 100);
    EXPECT_EQ(child.find<BuildPos>().headPos.Pos[0].girdscale, Vec3::all(1));
}

} // namespace
} // namespace lessons
