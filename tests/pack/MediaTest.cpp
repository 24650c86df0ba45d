/*
 * Has the packer make real sounds, pictures and a video, then decodes them and checks levels,
 * lengths, pixels and streams instead of comparing bytes. The first test takes the project's own
 * sound tables straight through the studio. The others pack a small content folder and stop at
 * once if it reports errors, since they go on to read its output.
 */
#include "pack/ContentFolder.h"
#include "pack/media/Program.h"
#include "pack/media/Studio.h"
#include "pack/media/sound/Audio.h"
#include "platform/Picture.h"
#include "project/Folders.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

TEST(Media, TheThemesSoundsAreAudibleAndDoNotClip) {
    const pack::Content content(project::sourceFolder() + "/content");
    const pack::Studio studio(content, pack::MediaCache::defaultFolder());
    for (const auto& [scheme, table] : {std::pair("sfx:", "sounds"), std::pair("music:", "music")}) {
        for (const std::string& name : content.table(table).keys()) {
            const pack::Audio audio = pack::Audio::decode(studio.sound(scheme + name).make());
            EXPECT_LT(audio.peak(), 0.95) << name;
            // Compares two truths: the peak must pass 0.15 for any name but "silence", and must
            // not for "silence".
            EXPECT_EQ(audio.peak() > 0.15, name != "silence") << name;
        }
    }
}

TEST(Media, SoundsFollowEachOtherAndTakeTheLengthAskedFor) {
    // In from, the number 1 is a second of silence before the half-second beep, and seconds: 2
    // fills up the rest. The odd text opens with a dash and holds shell characters, yet has to be
    // spoken like any other; $$ stands for one dollar sign.
    ContentFolder folder(
        {{"theme/sounds.yaml", "beep: {parts: [{sweep: [440, 440], seconds: 0.5}]}"}, {"packaged/files.yaml", R"(
files:
  packaged/late.wav: {from: [1, sfx:beep], seconds: 2}
  packaged/odd.wav: "say:-o $$(x); `y`")"}});
    ASSERT_EQ(folder.errors(), "");
    const pack::Audio late = pack::Audio::decode(folder.output("packaged/late.wav"));
    EXPECT_EQ(late.seconds(), 2);
    EXPECT_EQ(late.loudness(0, 1), 0);
    // From second 1, for half a second: just where the beep lies.
    EXPECT_GT(late.loudness(1, 0.5), 0.1);
    EXPECT_GT(pack::Audio::decode(folder.output("packaged/odd.wav")).loudness(0, 0.3), 0.02);
}

TEST(Media, LayersArePlacedWithYUp) {
    ContentFolder folder(
        {{"theme/dot.svg", R"(<svg width="4" height="4"><rect width="4" height="4" fill="#f00"/></svg>)"},
         {"packaged/files.yaml", R"(
files:
  packaged/a.png:
    size: 40
    backdrop: "#0000ff"
    layers: [{picture: {from: dot.svg, recolor: {"#f00": "#0f0"}}, at: [10, 10], size: 20}])"}});
    ASSERT_EQ(folder.errors(), "");
    const platform::Picture picture = platform::decodePicture(folder.output("packaged/a.png"));
    // The layer is placed from the centre of the 40-pixel picture: x = 20 + 10 = 30, and y = 20 -
    // 10 = 10 counted from the top. With Y down it would cover (30, 30), which must still be
    // backdrop.
    EXPECT_EQ(picture.at(30, 10), (platform::Rgba{0, 255, 0, 255}));
    EXPECT_EQ(picture.at(30, 30), (platform::Rgba{0, 0, 255, 255}));
}

TEST(Media, AComposedPictureIsCutOutToItsShape) {
    ContentFolder folder({{"samples/piece.yaml", R"(
files:
  packaged/a.png:
    size: 20
    backdrop: "#0000ff"
    layers: []
    shape:
      svg: <svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"><rect width="1" height="2"/></svg>)"}});
    ASSERT_EQ(folder.errors(), "");
    const platform::Picture picture = platform::decodePicture(folder.output("packaged/a.png"));
    // The shape is 2 wide and its rectangle 1, so scaled to 20 pixels it keeps x below 10 and
    // clears the rest.
    EXPECT_EQ(picture.at(5, 10), (platform::Rgba{0, 0, 255, 255}));
    EXPECT_EQ(picture.at(15, 10).a, 0);
}

TEST(Media, AVideoLastsAsLongAsItsShots) {
    ContentFolder folder({{"samples/video.yaml", R"(
files:
  server/a.mp4:
    size: [160, 90]
    backdrop: "#ffffff"
    shots:
      - {voice: say:cat, caption: cat, seconds: 1.5, layers: [{picture: emoji:cat, size: 300, bob: 10}]}
      - {seconds: 0.5})"}});
    ASSERT_EQ(folder.errors(), "");
    const pack::Program probe;
    probe.give("a.mp4", folder.output("server/a.mp4"));
    probe.run({"ffprobe", "-show_streams", "-o", probe.pathOf("streams"), probe.pathOf("a.mp4")});
    // The shots last 1.5 + 0.5 = 2 seconds, which makes 24 frames at 12 a second. The line break
    // keeps 240 from matching.
    EXPECT_THAT(probe.result("streams"),
                testing::AllOf(HasSubstr("codec_name=h264"), HasSubstr("codec_name=aac"), HasSubstr("nb_frames=24\n")));
}

} // namespace
