/*
 * Packs small content trees and checks the bundles, scene lists, media, sample lists and error
 * texts that come out. Nodes are checked against what components declare, so a Toy component is
 * registered here for the YAML to use. The tests with a ContentFolder pack through errors() or
 * pack() before they read any output, and several change a source and pack again to see what
 * follows. The last test hands single nodes to packFixture() and expects it to throw.
 */
#include "engine/assets/Picture.h"
#include "engine/assets/Sound.h"
#include "engine/scene/Action.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Template.h"
#include "pack/ContentFolder.h"
#include "pack/Fixture.h"
#include "platform/Picture.h"
#include "platform/sound/Sound.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;

// Exists for its schema: between them the fields take a text, a choice, a picture, sounds,
// references to other nodes, a nested template and an action. Only word is required, so most cases
// can leave the rest out.
class Toy final : public engine::Component {
public:
    static void describe(engine::Schema& schema) {
        schema.required("word", &Toy::word);
        // Held as a number, but written in YAML as one of these words.
        schema.optional("size", &Toy::size).choices("small big");
        schema.optional("picture", &Toy::picture);
        schema.optional("clips", &Toy::clips);
        schema.optional("friends", &Toy::friends);
        schema.optional("spare", &Toy::spare);
        schema.optional("onTap", &Toy::onTap);
        schema.operation("squeak", &Toy::squeak);
    }

    // Does nothing; it gives onTap an operation that can be named.
    void squeak() {}

    std::string word;
    int size = 0;
    engine::Picture picture;
    engine::List<engine::Sound> clips;
    engine::List<engine::Ref<Toy>> friends;
    engine::Template spare;
    engine::Action onTap;
};

ENGINE_COMPONENT(Toy, "Toy");

// Writes the head that a sample needs, so rest must be whole top-level lines of YAML. The id also
// settles where the bundle goes: gamespre_A is packed to gamespre/A.
std::string lesson(const std::string& name, const std::string& rest) {
    return "id: gamespre_" + name + "\ntitle: " + name + "\ncontroller: Toy\n" + rest;
}

TEST(Packer, ASampleBecomesABundleWithItsMediaAndALoaderScene) {
    ContentFolder folder({{"theme/toys.yaml", R"(
params: {title: required, controller: Toy, word: required}
nodes:
  - name: $title
    $controller:
      word: 3
      picture: $(picture(word))
      clips: [say:Is it a $word?, ~, {name: hello, from: vi:xin chào}]
      friends: ./*
      spare: {name: Spare, Toy: {word: x, picture: emoji:dog}}
      onTap: {target: Ball, call: squeak}
    children: [{name: Ball, Toy: {word: ball, size: big, enabled: false}}]
bundleTemplates: {box: {name: Box}})"},
                          {"samples/toys.yaml", "{id: gamesst2_Toys, title: My toys, use: theme/toys, word: cat}"},
                          {"packaged/Scenes/Boot.yaml", "{order: 0, nodes: [{name: Boot}]}"},
                          {"packaged/Scenes/A.yaml", "[{name: A}]"}});
    ASSERT_EQ(folder.errors(), "");

    const platform::Archive bundle = folder.bundle("gamesst2/Toys");
    EXPECT_EQ(bundle.read("bundle.json"),
              R"({"scenes":["Scenes/Toys.json"],"templates":{"box":"Templates/box.json"},"main":"box"})");
    const json toy = json::parse(bundle.read("Scenes/Toys.json"))["nodes"][0]["Toy"];
    // The number 3 becomes a text in a text field. It is the component's word, while picture(word)
    // reads the parameter, cat.
    EXPECT_EQ(toy["word"], "3");
    EXPECT_THAT(toy["picture"], EndsWith("/cat.png")) << "the player is given no SVG";
    const auto drawing = platform::probePicture(bundle.read(toy["picture"].get<std::string>()));
    EXPECT_GE(drawing.density, 2) << "a drawing stays sharp when it grows";
    const engine::Picture laidOut = engine::Picture::fromBytes("cat", bundle.read(toy["picture"].get<std::string>()));
    // The picture is laid out by its size in pixels divided by its density, so a denser drawing
    // takes no more room.
    EXPECT_EQ(laidOut.size().x * static_cast<float>(drawing.density), static_cast<float>(drawing.size.width));
    EXPECT_THAT(toy["clips"][0], EndsWith("/Is it a cat?.ogg"));
    // The empty entry keeps its place, so hello is still at index 2. The file is called by the
    // given name and not by the words spoken.
    EXPECT_THAT(toy["clips"][2], EndsWith("/hello.ogg"));
    // The tolerance is wide because the length depends on the voice.
    EXPECT_NEAR(platform::probeSound(bundle.read(toy["clips"][0].get<std::string>())).seconds(), 1.2, 0.5);
    // The spare is a template inside a field and no node of the scene, but its picture must be
    // packed with the rest.
    EXPECT_TRUE(bundle.contains(toy["spare"]["Toy"]["picture"].get<std::string>()));

    EXPECT_THAT(folder.output("packaged/Scenes/games/st2/LoaderToys.json"), HasSubstr("gamesst2/Toys"));
    // Boot comes before A because of its order of 0, though A is first by name. The loader made
    // for the sample follows them.
    EXPECT_EQ(folder.output("packaged/scenes.json"),
              R"(["Scenes/Boot.json","Scenes/A.json","Scenes/games/st2/LoaderToys.json"])");
    // The columns are the command that launches the sample, its controller and its title, parted
    // by tabs. Toy comes from the template's default.
    EXPECT_EQ(folder.output("samples.tsv"), "callGame gamesst2_Toys\tToy\tMy toys\n");
    EXPECT_EQ(folder.output("voices.txt"), "Is it a cat?\nhello") << "the tests' list of spoken clips, by their names";
}

TEST(Packer, AStandInGivesWayToASampleWithItsIdAndTheManifestFollowsTheBundles) {
    ContentFolder folder({{"samples/a.yaml", "{id: gamespre_A, title: A, controller: Toy, nodes: [{name: A}]}"},
                          {"samples/others.yaml", "standIns: {gamespre_B: gamespre/A}"}});
    const std::string loader = "packaged/Scenes/games/pre/LoaderB.json";
    const std::string manifest = "server/version16/Linux/manifest.json";
    EXPECT_EQ(folder.errors(), "");
    // gamespre_B has no sample yet, so its loader leads to the bundle of A.
    EXPECT_THAT(folder.output(loader), HasSubstr("gamespre/A"));

    folder.write("samples/b.yaml", "{id: gamespre_B, title: B, controller: Toy, nodes: [{name: B}]}");
    EXPECT_EQ(folder.errors(), "");
    // Kept as a text now, since the next pack writes the manifest again.
    const std::string before = folder.output(manifest);
    EXPECT_THAT(before, HasSubstr("gamespre/B"));

    folder.write("samples/a.yaml", "{id: gamespre_A, title: A, controller: Toy, nodes: [{name: Changed}]}");
    // Packs A alone. B's loader must keep pointing at B's own bundle, and the manifest must still
    // take in the change to A.
    folder.pack("gamespre_A");
    EXPECT_THAT(folder.output(loader), HasSubstr("gamespre/B"));
    EXPECT_NE(folder.output(manifest), before);
}

TEST(Packer, AQuizNamesItsMediaByUploadPaths) {
    ContentFolder folder({{"samples/pairs.yaml", R"(
quiz: 2
title: Pairs
controller: GameMemory
document: {TextQues: cat, ImageQues: {from: emoji:cat, size: 64}, AudioQues: say:A cat?})"}});
    ASSERT_EQ(folder.errors(), "");

    const json document = json::parse(folder.output("server/Api/games/2.json"));
    EXPECT_EQ(document["TextQues"], "cat");
    // The space and the question mark of "A cat?" each become a dash in the file name.
    EXPECT_THAT(document["AudioQues"], testing::MatchesRegex("/Uploads/[0-9a-f]+/A-cat-\\.mp3"));
    // The document's paths start at the server's root, so the output folder is put before them.
    EXPECT_GT(platform::probeSound(folder.output("server" + document["AudioQues"].get<std::string>())).seconds(), 0.4);
    const auto picture = platform::probePicture(folder.output("server" + document["ImageQues"].get<std::string>()));
    EXPECT_EQ(picture.format, platform::PictureFormat::Png);
    EXPECT_EQ(picture.size.width / picture.density, 64) << "a drawing comes larger, and says so";
    // A quiz is launched by LoadGame and its number, where a sample with an id uses callGame.
    EXPECT_EQ(folder.output("samples.tsv"), "LoadGame 2\tGameMemory\tPairs\n");
    EXPECT_EQ(folder.output("voices.txt"), "A-cat-") << "named as the game names what it downloads";
}

TEST(Packer, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
    ContentFolder folder({{"samples/a.yaml", lesson("A", "nodes: [{name: A, Toy: {word: a, picture: a.svg}}]")},
                          {"samples/a.svg", "<svg width='4' height='4'/>"},
                          {"samples/b.yaml", lesson("B", "nodes: [{name: B}]")}});
    ASSERT_EQ(folder.errors(), "");
    const std::string stamp = folder.output("stamp");
    // errors() has packed once already, so with no change in between this run has nothing to
    // write, and the stamp stays too.
    EXPECT_EQ(folder.pack().written, 0U);
    EXPECT_EQ(folder.output("stamp"), stamp);

    // The drawing looks the same, but its text differs, and that is enough for A to be made again.
    folder.write("samples/a.svg", "<svg width='4' height='4'></svg>");
    EXPECT_EQ(folder.pack("gamespre_B").written, 0U);
    // Packing only B leaves the changed drawing for later, yet the list must go on naming A.
    EXPECT_THAT(folder.output("samples.tsv"), HasSubstr("gamespre_A"));
    EXPECT_EQ(folder.pack().written, 1U);
    EXPECT_NE(folder.output("stamp"), stamp);

    folder.remove("samples/a.yaml");
    EXPECT_EQ(folder.pack().removed, 2U);
    EXPECT_FALSE(folder.has("server/version16/Linux/gamespre/A"));
    EXPECT_EQ(folder.output("samples.tsv"), "callGame gamespre_B\tToy\tB\n");
}

TEST(Packer, ReportsEverySamplesMistakeAndPacksTheRest) {
    // Only a.yaml is sound. The others repeat its id, use an id with an unknown key, name a path
    // that climbs out of the output, and give a drawing that cannot be read.
    ContentFolder folder({{"samples/a.yaml", lesson("A", "nodes: [{name: A}]")},
                          {"samples/b.yaml", lesson("A", "nodes: [{name: A}]")},
                          {"samples/c.yaml", "{id: nokey_C, title: C, nodes: []}"},
                          {"samples/d.yaml", "files: {server/../../d.txt: {text: d}}"},
                          {"samples/e.yaml", "files: {server/e.png: {svg: broken}}"}});
    // The second run meets the output and cache of the first, and must report the same mistakes
    // again.
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(folder.errors(), AllOf(HasSubstr("samples/b.yaml: 'callGame gamespre_A' already comes from"),
                                           HasSubstr("samples/c.yaml:1: expected a known key"),
                                           HasSubstr("samples/d.yaml:1: 'server/../../d.txt' is not a path inside"),
                                           HasSubstr("samples/e.yaml: cannot make server/e.png")));
    }
    EXPECT_TRUE(folder.has("server/version16/Linux/gamespre/A"));
    // Asking for a sample that does not exist is itself an error, not an empty run.
    EXPECT_THAT(folder.pack("gamespre_Z").errors, testing::Contains("there is no sample 'gamespre_Z'"));
}

TEST(Packer, ChecksNodesAgainstWhatComponentsDeclare) {
    // Each left side is added to node A inside Box. Names in a spare are looked up within that
    // template, so it cannot refer to A outside. In friends[1] the index counts from 0. The last
    // case expects two mistakes in one message, which shows that checking goes on after the first;
    // yes is a text here, not a truth value.
    const std::pair<std::string, std::string> cases[] = {
        {"Toyy: {}", "fixture:1: node Box/A, Toyy: unknown component or parameter; did you mean 'Toy'?"},
        {"Toy: {word: a, pictrue: x}", "node Box/A, Toy.pictrue: unknown field; did you mean 'picture'?"},
        {"Toy: {}", "node Box/A, Toy: 'word' is missing"},
        {"Toy: {word: [a]}", "Toy.word: expected a text, found a list"},
        {"Toy: {word: a, size: huge}", "expected one of small, big"},
        {"Toy: {word: a, friends: [., Bxo]}", "Toy.friends[1]: there is no node 'Bxo'; did you mean 'Box'?"},
        {"Toy: {word: a, friends: Bxo/*}", "there is no node 'Bxo'"},
        {"Toy: {word: a, spare: {name: S, Toy: {word: s, friends: [A]}}}", "there is no node 'A'"},
        {"Toy: {word: a, friends: [Box]}", "the node Box has no Toy"},
        {"Toy: {word: a, onTap: {call: bark}}", "declares the operation 'bark'"},
        {"Toy: {word: a, picture: emoji:rabit}", "did you mean 'rabbit'?"},
        {"Toy: {word: a, clips: [cat]}", "expected a sound"},
        {"Toy: {word: a, spare: Prefabs/nothing}", "there is no template"},
        {"at: [1], hidden: yes", "found a list\nfixture:1: node Box/A, hidden: expected true or false"},
    };
    for (const auto& [keys, expected] : cases) {
        // The fixture is a single line, which is why its places read fixture:1.
        EXPECT_THAT([&] { pack::packFixture("[{name: Box, children: [{name: A, " + keys + "}]}]"); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(expected)));
    }
}

} // namespace
