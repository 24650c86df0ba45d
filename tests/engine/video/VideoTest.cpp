/*
 * Plays small films made on the spot and checks the player by what comes out of it: the colour in
 * the middle of a screenshot, the loudness that a listener heard, the events signalled, the
 * warnings logged and the file left in storage or gone. The fixture writes a film of three colours
 * and connects the event list; a test then opens a video, moves time on through the child and
 * compares. Later tests alter bytes of that film's tables, or swap the decoders, to see how the
 * player refuses them. The event list only grows, so tests that open several videos clear it
 * before the next one.
 */
#include "engine/audio/Listener.h"
#include "engine/draw/Renderer.h"
#include "engine/video/VideoPlayer.h"
#include "platform/Error.h"
#include "platform/media/Codecs.h"
#include "server/SampleServer.h"
#include "support/Cost.h"
#include "support/Movies.h"
#include "support/Peak.h"

#include <malloc.h>

#include <filesystem>
#include <functional>
#include <new>
#include <thread>

namespace lessons {
namespace {

using Event = VideoPlayer::Event;
using Location = VideoPlayer::Location;
using testing::ElementsAre;

// The screen has the 16:9 shape of the 64 by 36 film and covers the middle of the stage, where
// colourShown looks.
constexpr const char* kScreen = R"(
- name: Canvas
  Canvas: {}
  children: [{name: Screen, size: [320, 180], VideoPlayer: {}, VideoDisplay: {}}]
)";

using support::encoded;
using support::word;

/// Null in a build without the address sanitizer, whose allocator stands in for the C library's.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

/// What has been allocated and not freed, in MiB.
double liveMiB() {
    // The test is of the function's address: a weak symbol that nothing defines has a null one,
    // and calling it would crash.
    if (__sanitizer_get_current_allocated_bytes != nullptr) {
        return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1 << 20);
    }
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped on their own and counted in hblkhd, not in uordblks, so both are
    // needed to notice a big buffer that stays behind.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// Three seconds: red, green and blue. A tone sounds during the green one.
const std::string& film() {
    // Encoded once for the whole process, as the static is set on the first call. Lime is full
    // green, 255, where ffmpeg's plain green is 128 and would miss colourShown's bound of 200. The
    // sine is halved, so the tone peaks at 0.5 between the first second and the second.
    static const std::string bytes = encoded(
        "film.mp4", "-filter_complex 'color=red:64x36:d=1[r];color=lime:64x36:d=1[g];color=blue:64x36:d=1[b];"
                    "[r][g][b]concat=3;aevalsrc=between(t\\,1\\,2)*sin(2000*t)/2:d=3' -c:v libx264 -g 20 -c:a aac");
    return bytes;
}

// The order of the members matters. The listener, the event list and the timer come before the
// child because its options use them or its player writes to them, and they are destroyed after
// it.
class Video : public testing::Test {
protected:
    Video() {
        child.services().storage->write("clips/film.mp4", film());
        player.events.connect(player, [this](Event event) { events.push_back(event); });
    }

    // Tests count the film's seconds from the return of this call, so it waits for the video to be
    // under way and not merely asked for.
    void start() {
        player.open(Location::Storage, "clips/film.mp4");
        child.until("video film.mp4");
    }

    // Reads the middle pixel of a fresh screenshot, which also draws the stage. Red is asked about
    // first, so white would count as 'r'; '-' means that no channel is above 200, as when nothing
    // is shown.
    static char colourShown() {
        const platform::Picture stage = platform::decodePicture(renderer().screenshot());
        const platform::Rgba pixel = stage.at(stage.size.width / 2, stage.size.height / 2);
        return pixel.r > 200 ? 'r' : pixel.g > 200 ? 'g' : pixel.b > 200 ? 'b' : '-';
    }

    std::shared_ptr<Listener> ear = std::make_shared<Listener>();
    std::vector<Event> events;
    const FrameTimer timer;
    Playtest child = Playtest::fixture(kScreen, timer.options(Listener::pluggedIn(ear)));
    VideoPlayer& player = child.get<VideoPlayer>("Screen");
};

TEST_F(Video, TakesItsTrueLengthWithPictureAndSoundInStepAndStandsStillInPauses) {
    start();
    const float began = child.now();
    // Looks 0.05 s before and after the first second, so a picture that changes colour more than
    // that early or late is caught.
    child.wait(0.95F);
    EXPECT_EQ(colourShown(), 'r');
    child.wait(0.1F);
    EXPECT_EQ(colourShown(), 'g');
    child.wait(0.45F);
    // The wait has reached 1.5 s by now. The red second must have been silent up to 0.96 s, and
    // the tone must have begun within 0.04 s of the green picture.
    EXPECT_LT(ear->peak(began, began + 0.96F), 0.05F);
    EXPECT_NEAR(ear->peak(began + 1, began + 1.04F), 0.5, 0.1);

    // Both ways of pausing are tried in turn at 1.5 s, in the middle of the tone, so that a sound
    // that ran on would be heard.
    sound::setPaused(true);
    child.wait(2);
    sound::setPaused(false);
    player.pause();
    child.wait(2);
    // The window opens 0.1 s after the pause, which leaves that long for sound already on its way
    // to end.
    EXPECT_EQ(ear->peak(began + 1.6F, child.now()), 0);
    player.play();
    // Half of the film's three seconds is left. Had it run on during either pause of two seconds,
    // it would end far sooner than 1.5 s from here.
    EXPECT_NEAR(child.until([&] { return !player.isPlaying(); }), 1.5, 0.04);
    EXPECT_EQ(colourShown(), 'b');
    EXPECT_THAT(events, ElementsAre(Event::Started, Event::Finished));

    // Playing a video that has ended starts it again from its first picture.
    player.play();
    child.wait(0.1F);
    EXPECT_EQ(colourShown(), 'r');
    player.close();
    EXPECT_EQ(colourShown(), '-');
}

TEST_F(Video, LetsItsDecodersGoWhenItEndsAndKeepsItsLastPicture) {
    // A thread that has been joined may linger in the list for a moment.
    const auto threadsSettle = [](std::ptrdiff_t expected) {
        // Linux lists one entry here for each thread of the process. The count is tried up to 100
        // times, 10 ms apart, and the last one is returned even if it never matched.
        std::ptrdiff_t threads = 0;
        for (int attempt = 0; attempt < 100; ++attempt) {
            threads = std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
            if (threads == expected) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return threads;
    };
    const auto endedTimes = [&](long times) {
        // The number is captured by value because the returned predicate outlives this call. The
        // events are not cleared in this test, so the second end is a count of two.
        return [&events = events, times] { return std::ranges::count(events, Event::Finished) == times; };
    };
    start();
    child.until(endedTimes(1));
    EXPECT_EQ(colourShown(), 'b') << "the last picture of a video that ended unseen";

    player.play();
    child.wait(0.1F);
    EXPECT_EQ(colourShown(), 'r');
    const std::ptrdiff_t decoders = 2; // One for the picture, one for the sound.
    // No count equals -1, so this waits the full second and returns the number after any threads
    // on their way out have gone.
    const std::ptrdiff_t playing = threadsSettle(-1);
    child.until(endedTimes(2));
    EXPECT_EQ(threadsSettle(playing - decoders), playing - decoders);
    EXPECT_EQ(colourShown(), 'b');
}

TEST_F(Video, EndsWhenItsFramesEndWhateverItsHeaderSaysAndLeavesStorage) {
    // The movie header: its box's size and name, a version word, two dates, the ticks to the second and the length.
    std::string liar = film();
    const std::size_t header = liar.find("mvhd");
    ASSERT_EQ(liar[header + 4], '\0') << "a header of the first version";
    const auto ticks = static_cast<std::uint8_t>(liar[header + 15]) | static_cast<std::uint8_t>(liar[header + 14]) << 8;
    const std::uint32_t claimed = 23 * 3600 * ticks;
    for (int byte = 0; byte < 4; ++byte) {
        liar[header + 16 + byte] = static_cast<char>(claimed >> (24 - 8 * byte) & 0xff);
    }
    child.services().storage->write("clips/liar.mp4", liar);
    // What the first video costs the player, whatever it holds, is left out.
    start();
    // Drops the events of the first film, so that the list compared below belongs to the second
    // one alone.
    events.clear();
    // The first callback itself waits for the video's end, so the second, which says when the
    // measured work is over, can answer true at once.
    const Cost cost = timer.costOf(
        child,
        [&] {
            player.open(Location::Storage, "clips/liar.mp4");
            child.until("video liar.mp4");
            EXPECT_NEAR(player.duration(), 3, 0.1);
            EXPECT_NEAR(child.until([&] { return !player.isPlaying(); }, 10), 3, 0.1);
        },
        [] { return true; });
    EXPECT_THAT(events, ElementsAre(Event::Started, Event::Finished));
    EXPECT_FALSE(child.services().storage->exists("clips/liar.mp4")) << "the next launch fetches it anew";
    EXPECT_TRUE(cost.isBearable()) << cost;
    RecordProperty("cost", testing::PrintToString(cost));
}

TEST_F(Video, ALoopStaysInStepAndNeverReportsItsEnd) {
    player.loop = true;
    start();
    // Ten rounds of three seconds take 30 s, so 31.5 s is 1.5 s into the eleventh, in the green
    // second. A small slip in each round would have added up by then.
    child.wait(31.5F);
    EXPECT_EQ(colourShown(), 'g');
    // Counted back from 1.5 s, this window covers 0.1 s to 0.95 s of the film, which is silent,
    // and the next covers 1 s to 1.05 s, where the tone has just begun.
    EXPECT_LT(ear->peak(child.now() - 1.4F, child.now() - 0.55F), 0.05F);
    EXPECT_GT(ear->peak(child.now() - 0.5F, child.now() - 0.45F), 0.4F);
    EXPECT_THAT(events, ElementsAre(Event::Started));
}

// H.264 codes pictures in blocks of 16 pixels, so one that is 70 wide is stored as 80 with the
// rest cropped. The sample near the right edge shows whether the rows are still read and scaled
// correctly there.
TEST_F(Video, APictureOfAnyWidthIsWholeUpToItsRightEdge) {
    child.services().storage->write("narrow.mp4",
                                    encoded("narrow.mp4", "-f lavfi -i color=red:70x40:d=1 -c:v libx264"));
    child.node("Screen").stretch();
    player.open(Location::Storage, "narrow.mp4");
    child.until("video narrow.mp4");
    const platform::Picture stage = platform::decodePicture(renderer().screenshot());
    EXPECT_GT(stage.at(stage.size.width - 30, stage.size.height / 2).r, 200);
}

TEST_F(Video, MusicStreamsFromAnAddressAtThePlayersVolume) {
    const std::string tune = encoded("tune.mp3", "-f lavfi -i 'aevalsrc=sin(2000*t)/2:d=2:s=22050'");
    // The handler answers any path with the tune, and holds its own copy of the bytes.
    child.server().setHandler([tune](const std::string&, server::Reply& reply) { reply = {.body = tune}; });
    player.volume = 0.2F;
    player.open(Location::Address, child.server().url() + "mp3/tune.mp3");
    child.until("video tune.mp3");
    EXPECT_NEAR(child.until([&] { return !player.isPlaying(); }), 2, 0.04);
    // The tune peaks at 0.5 and the volume is 0.2, so 0.1 must be heard. The last second is
    // measured, when the sound has long settled.
    EXPECT_NEAR(ear->peak(child.now() - 1, child.now()), 0.1, 0.02);
}

TEST_F(Video, ATrackWhoseTablesClaimTooMuchOrReachPastTheFileEndsInAnError) {
    // The number of frames in each track, or where its first chunk lies: each is the third word of its table.
    const auto altered = [](std::string_view table, std::string_view word) {
        std::string bytes = film();
        for (std::size_t at = bytes.find(table); at != std::string::npos; at = bytes.find(table, at + 1)) {
            // Twelve bytes pass over the name, the version and one more word. As many bytes are
            // replaced as are put in, so no box changes its size and no offset moves.
            bytes.replace(at + 12, word.size(), word);
        }
        return bytes;
    };
    // Each track's tables, from their first word after the version: frames of one size, and how many; runs of times;
    // runs of chunks. Twenty bytes of sizes are enough to list millions of frames. The picture's track comes first.
    const auto oneByteFrames = [](std::uint32_t frames, bool pictureOnly = false) {
        std::string bytes = film();
        const auto rewrite = [&](std::string_view table, const std::string& words) {
            for (std::size_t at = bytes.find(table); at != std::string::npos; at = bytes.find(table, at + 1)) {
                bytes.replace(at + 8, words.size(), words);
                // The first table found is the picture's, so stopping here leaves the sound's
                // track as it was.
                if (pictureOnly) {
                    break;
                }
            }
        };
        // The three tables must agree on the number of frames, or the file could be refused for
        // their mismatch before the check that is being tried.
        rewrite("stsz", word(1) + word(frames));
        rewrite("stts", word(1) + word(frames) + word(1));
        rewrite("stsc", word(1) + word(1) + word(frames) + word(1));
        return bytes;
    };
    // Room for that many one-byte frames after the header's last word.
    const auto roomFor = [](std::string movie, std::uint32_t frames) {
        // The film alone is too small even for the 100,000 bytes of the "overfull" case. With 4
        // MiB added, 4,194,304 one-byte frames would fit, so only their number is left to object
        // to.
        return movie.insert(support::movieHeaderAt(movie), support::box("free", std::string(frames, '\0')));
    };
    // The numbers of the key frames, more than a lesson's video has frames and all of them there.
    const auto manyKeys = [] {
        // One more than 2 to the 18th, 262,145 entries or about 1 MiB. The count in front matches
        // what follows, so the table is refused for its length and not for a false claim.
        constexpr std::uint32_t kKeys = (1 << 18) + 1;
        std::string keys = word(0) + word(kKeys);
        for (std::uint32_t key = 1; key <= kKeys; ++key) {
            keys += word(1);
        }
        return support::withBoxReplaced(film(), "stss", support::box("stss", keys));
    };
    // The replaced words are given with their length of four because they hold zero bytes, at
    // which a plain literal would be cut off.
    const struct {
        std::string name;
        std::string bytes;
        std::string why;
    } cases[] = {
        {"boasts.mp4",
         altered("stsz", std::string_view("\x00\x2d\xc6\xc0", 4)), // Three million, in a table of a hundred.
         "a table claims more than it holds"},
        {"beyond.mp4", altered("stco", std::string_view("\xff\xff\xff\x00", 4)), "a frame lies outside the file"},
        {"millions.mp4", roomFor(oneByteFrames(1 << 22, true), 1 << 22), // More than a lesson's video has.
         "a track has more frames than a lesson's video"},
        {"overfull.mp4", oneByteFrames(100'000), "its frames would not fit in the file"},
        {"keys.mp4", manyKeys(), "a table is longer than a lesson's video needs"},
    };
    renderer().draw(); // The first drawing loads the driver, which is no cost of a video's.
    for (const auto& [name, bytes, why] : cases) {
        events.clear();
        child.services().storage->write(name, bytes);
        // Begun after the file is written and anew for each case, so the rise covers what opening
        // and refusing this one file takes.
        const support::PeakWatch peak;
        player.open(Location::Storage, name);
        child.until([&] {
            renderer().draw(); // Only a picture that is shown is decoded.
            return !events.empty() && events.back() == Event::Error;
        });
        EXPECT_FALSE(player.isOpen()) << name;
        // Just 8 bytes set aside for each of 4,194,304 claimed frames would already make 32 MiB.
        EXPECT_LT(peak.riseMiB(), 32) << name << ": nothing is made room for before it is found to be there";
        EXPECT_FALSE(child.services().storage->exists(name)) << name << ": the next launch fetches it anew";
        RecordProperty("MiB for " + name, testing::PrintToString(peak.riseMiB()));
        EXPECT_THAT(child.warnings(),
                    testing::Contains(testing::AllOf(testing::HasSubstr("Cannot play \"" + name),
                                                     testing::HasSubstr("it does not decode: " + why))));
    }
}

TEST_F(Video, ItsTimeTablesAreReadAwayFromTheFrameAndRefusedPastWhatALessonsVideoNeeds) {
    // A run in the time table is two words, 8 bytes, so the first case adds about 1.6 MB of runs
    // and the second 8 MB. They are empty, so they lengthen the reading without adding frames.
    const struct {
        std::string name;
        std::uint32_t emptyRuns;
        bool plays;
    } cases[] = {{"long.mp4", 200'000, true}, {"endless.mp4", 1'000'000, false}};
    for (const auto& [name, emptyRuns, plays] : cases) {
        child.services().storage->write(name, support::withEmptyTimeRuns(film(), emptyRuns));
        events.clear();
        const Cost cost =
            timer.costOf(child, [&] { player.open(Location::Storage, name); }, [&] { return !events.empty(); });
        EXPECT_TRUE(cost.isBearable()) << name << ": " << cost;
        EXPECT_THAT(events, ElementsAre(plays ? Event::Started : Event::Error)) << name;
        EXPECT_EQ(child.services().storage->exists(name), plays) << name << ": the next launch fetches it anew";
        // Counted rather than merely looked for: the refused file must be reported once, and the
        // one that plays not at all.
        EXPECT_EQ(std::ranges::count_if(child.warnings(),
                                        [&](const std::string& line) {
                                            return line.find("Cannot play \"" + name + "\": its time tables") !=
                                                   std::string::npos;
                                        }),
                  plays ? 0 : 1)
            << name;
        RecordProperty("cost of " + name, testing::PrintToString(cost));
    }
}

TEST_F(Video, APictureDecoderThatRefusesTheFileLetsGoOfAllItHeld) {
    // The picture's setup claims every parameter set that it may, and holds a few.
    std::string bytes = film();
    // The low five bits of this byte are the number of sequence parameter sets, so 0xff claims 31
    // of them.
    bytes[bytes.find("avcC") + 9] = '\xff';
    child.services().storage->write("claims.mp4", bytes);
    const auto refuse = [&] {
        events.clear();
        player.open(Location::Storage, "claims.mp4");
        child.until([&] {
            renderer().draw(); // Only a picture that is shown is decoded.
            return !events.empty() && events.back() == Event::Error;
        });
        // A refused file is removed from storage, so it is put back for the next round.
        child.services().storage->write("claims.mp4", bytes);
    };
    // One refusal goes before the first measurement, so that what is set up once and kept does not
    // count as lost.
    refuse();
    const double before = liveMiB();
    for (int time = 0; time < 5; ++time) {
        refuse();
    }
    // Even one decoder left behind in the five rounds would pass this bound, and five would come
    // to about 25 MiB.
    EXPECT_LT(liveMiB() - before, 4) << "a decoder takes about 5 MiB";
    EXPECT_THAT(child.warnings(), testing::Contains(testing::HasSubstr("its picture's setup is cut short")));
}

TEST_F(Video, ADecoderThatCannotStartEndsTheVideoButLeavesItInStorage) {
    /// Decoders that fail as the machine may, whatever the file.
    class Failing final : public platform::Codecs {
    public:
        explicit Failing(std::function<void()> failure) : failure_(std::move(failure)) {}
        std::unique_ptr<platform::TrackDecoder> open(platform::MediaInput, platform::Track, double) override {
            // Both failures used below throw, so the return is there only to satisfy the
            // signature.
            failure_();
            return nullptr;
        }

    private:
        std::function<void()> failure_;
    };
    // The text beside each failure is what its exception says of itself, which the warning must
    // repeat after the file's name.
    const std::pair<std::string, std::function<void()>> failures[] = {
        {"cannot start the picture decoder", [] { throw platform::Error("cannot start the picture decoder"); }},
        {"std::bad_alloc", [] { throw std::bad_alloc(); }},
    };
    // Kept so that the same player can be given its working decoders back at the end.
    const std::shared_ptr<platform::Codecs> decoders = child.services().codecs;
    for (const auto& [why, failure] : failures) {
        events.clear();
        child.services().codecs = std::make_shared<Failing>(failure);
        player.open(Location::Storage, "clips/film.mp4");
        child.until([&] {
            renderer().draw();
            return !events.empty() && events.back() == Event::Error;
        });
        // A lesson takes it as the video's end. It may have started, as a decoder that fails is not waited for.
        EXPECT_THAT(events, testing::AnyOf(ElementsAre(Event::Error), ElementsAre(Event::Started, Event::Error)))
            << why;
        // The machine failed and not the file, so the file must stay, unlike one whose contents
        // are refused.
        EXPECT_TRUE(child.services().storage->exists("clips/film.mp4")) << why;
        EXPECT_THAT(child.warnings(), testing::Contains(testing::HasSubstr("Cannot play \"clips/film.mp4\": " + why)));
    }
    child.services().codecs = decoders;
    events.clear();
    player.open(Location::Storage, "clips/film.mp4");
    // Waits for anything after the start, so an error ends the wait too and shows up in the
    // comparison below.
    child.until([&] { return !events.empty() && events.back() != Event::Started; });
    EXPECT_THAT(events, ElementsAre(Event::Started, Event::Finished)) << "it plays once its decoders can start";
}

TEST_F(Video, WhatCannotOrMayNotBeOpenedSignalsAnError) {
    // The full path of the film that the fixture wrote. The file exists, so the cases that name it
    // must fail for how they reach it and not because it is missing.
    const std::string onDisk = child.storageFolder() + "/clips/film.mp4";
    child.services().storage->write("cut.mp4", film().substr(0, film().size() / 2));
    // A playlist in ffmpeg's own format under a video's name; a player that followed it would open
    // a file of the list's choosing.
    child.services().storage->write("list.mp4", "ffconcat version 1.0\nfile " + onDisk + "\n");
    const std::pair<Location, std::string> cases[] = {
        {Location::Storage, "missing.mp4"},
        {Location::Storage, "cut.mp4"},
        {Location::Storage, "list.mp4"},
        {Location::Storage, "clips/../clips/film.mp4"},
        {Location::Packaged, onDisk},
        {Location::Address, onDisk},
        {Location::Address, "file://" + onDisk},
        {Location::Address, child.server().url() + "missing.mp4"},
    };
    for (const auto& [location, path] : cases) {
        events.clear();
        player.open(location, path);
        // The error must come within three frames, even from the server, and be the only event: a
        // start before it would fail the comparison.
        child.frames(3);
        EXPECT_THAT(events, ElementsAre(Event::Error)) << path;
        EXPECT_FALSE(player.isOpen());
    }
}

} // namespace
} // namespace lessons
