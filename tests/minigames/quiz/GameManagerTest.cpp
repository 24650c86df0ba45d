/*
 * Runs whole quizzes against a test server and checks how the game manager fetches the document
 * and its media, what it refuses, and what remains after a quiz is left. Most tests first set the
 * server's handler, then call `LoadGame` and let time pass, and finally look at the scenes,
 * requests, errors and stored files. A storage wrapper that can fail or hold a file back stands
 * between the player and the disk for the tests of failed and abandoned downloads. Parameterised
 * suites repeat one scenario for each row of a table.
 */
#include "host/Player.h"
#include "minigames/quiz/QuizSupport.h"
#include "minigames/quiz/games/pairs/GameMemory.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/Picture.h"
#include "platform/Services.h"
#include "support/Cost.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>

namespace lessons {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Real PNG bytes, so that this medium can be decoded where the text "rubbish" cannot.
const std::string kDot = platform::encodePng(platform::Picture({8, 8}, {0, 0, 0, 255}));

/// Serves the document, a picture for every path that holds "good", and rubbish for any other.
void serveWithMedia(Playtest& child, std::string json) {
    // The document is moved into the handler, which goes on answering after this function has
    // returned.
    child.server().setHandler([json = std::move(json)](const std::string& target, server::Reply& reply) {
        const bool isGood = target.find("good") != std::string::npos;
        reply = {.body = asksForDocument(target) ? json : isGood ? kDot : "rubbish"};
    });
}

void withholdMedia(Playtest& child) {
    // The document still goes out as the server had prepared it, so the quiz gets as far as its
    // downloads and stays there.
    child.server().setHandler([](const std::string& target, server::Reply& reply) {
        reply.status = asksForDocument(target) ? reply.status : 503;
    });
}

List<std::string> openScenes() {
    List<std::string> names;
    for (const Scene* scene : scenes().all()) {
        // The scene of survivors is left out, so the tests can name exactly the scenes that were
        // loaded.
        if (scene != &scenes().survivors()) {
            names.push_back(scene->name());
        }
    }
    return names;
}

TEST(GameManager, AFailedOrMeaninglessAnswerIsAskedForAgainEveryThreeSeconds) {
    Playtest child;
    child.server().setHandler([asked = 0](const std::string& target, server::Reply& reply) mutable {
        // Only requests for the document are counted, as the left side is tested first. The first
        // gets a 500, the second a page that is no document, and the third the reply that the
        // server had prepared.
        if (asksForDocument(target) && ++asked < 3) {
            reply = asked == 1 ? server::Reply{.status = 500, .body = reply.body} : server::Reply{.body = "<html>"};
        }
    });
    child.call("LoadGame", "002");
    child.wait(5);
    EXPECT_TRUE(child.sees("LoadingMenu"));
    // "002" is asked for as 2. After five seconds there have been two requests, at about 0 and 3
    // seconds; the third is due at about 6, hence the 1.2 seconds below.
    EXPECT_THAT(child.requests(), ElementsAre("/Api/J6_ServiceApp/ApiGetDataById?id=2", testing::_));
    EXPECT_NEAR(child.until("scene GameMemory"), 1.2, 0.2);
    EXPECT_FALSE(child.sees("LoadingMenu"));
}

TEST(GameManager, TheGameWaitsForEveryFileHoweverLongItTakes) {
    Playtest child;
    withholdMedia(child);
    child.call("LoadGame", "2");
    // Long enough for many rounds of failing, so the manager neither gives up nor starts the game
    // without its files.
    child.wait(25);
    EXPECT_EQ(child.textOf("Percent"), "99%");
    EXPECT_THAT(openScenes(), ElementsAre("QuizPlayer"));
    EXPECT_THAT(child.warnings(), Contains(HasSubstr("Download fail AudioClip...http")));
    child.server().setHandler({});
    // The limit leaves room for one pause of three seconds before the files are asked for again.
    child.until("scene GameMemory", 3.2F);
}

TEST(GameManager, MediaAreFetchedAFewAtATime) {
    List<std::string> questions;
    for (int i = 0; i < 40; ++i) {
        // Each picture has an address of its own, so the counts below are counts of different
        // media.
        questions.push_back(concat(R"({"ImageQues": "/Uploads/good)", i, R"(.png"})"));
    }
    const std::string document = concat(R"({"Ctype": 2, "Waves": [{"Questions": [)", join(questions, ","), "]}]}");
    Playtest child;
    // Atomic, because the handler may read it on another thread while the test sets it.
    std::atomic<bool> given = false;
    child.server().setHandler([&](const std::string& target, server::Reply& reply) {
        reply = asksForDocument(target) ? server::Reply{.body = document}
                : given                 ? server::Reply{.body = kDot}
                                        : server::Reply{.status = 503};
    });
    child.call("LoadGame", "2");
    child.wait(2);
    EXPECT_EQ(child.requests().size(), 1 + 16) << "the document, and the first sixteen media, which are not given";
    given = true;
    child.until("scene GameMemory", 10);
    // The sixteen that were turned away are asked for again along with the other 24: 1 + 16 + 40 =
    // 57 requests.
    EXPECT_EQ(child.requests().size(), 1 + 16 + 40);
}

TEST(GameManager, ADocumentOfTooManyMediaIsRefusedAtOnce) {
    // Within the limits of any document: two hundred waves of two hundred questions, each with a picture and a clip.
    const std::string question = R"({"ImageQues": "/a.png", "AudioQues": "/b.mp3"})";
    List<std::string> questions(200, question);
    const std::string wave = concat(R"({"Questions": [)", join(questions, ","), "]}");
    // 200 waves of 200 questions with two media each make 200 * 200 * 2 = 80000, the number in the
    // expected error.
    List<std::string> waves(200, wave);
    const std::string document = concat(R"({"Ctype": 2, "Waves": [)", join(waves, ","), "]}");

    const FrameTimer timer;
    Playtest child = Playtest::quiz(2, timer.options());
    child.server().setHandler([&document](const std::string& target, server::Reply& reply) {
        reply.body = asksForDocument(target) ? document : reply.body;
    });
    // `Playtest::quiz` has already played a quiz by now. Its requests must go, or the count of one
    // below would include them.
    child.server().clearRequests();
    child.expectError("the quiz names 80000 media, more than the 2000 that a game may have: it is not played");
    const Cost cost =
        timer.costOf(child, [&] { child.call("LoadGame", "2"); }, [&] { return !child.sees("LoadingMenu"); });
    EXPECT_FALSE(child.sees("LoadingMenu")) << "it says why not, and leaves its loading menu";
    EXPECT_EQ(child.requests().size(), 1U) << "no media are fetched";
    EXPECT_TRUE(cost.isBearable()) << cost;
    // The property goes into the test report also when the test passes, so the cost can be
    // followed before it becomes unbearable.
    RecordProperty("cost", testing::PrintToString(cost));
}

/// Each way a server may give a body far longer than its limit: by announcing it, or by sending on.
struct LongBody {
    const char* name;
    server::Reply reply;
    // A part of the logged error that tells which of the two ways was noticed.
    const char* reason;
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as
// `LongBody`. Without it a failure would print the raw bytes of the struct.
void PrintTo(const LongBody& body, std::ostream* out) {
    *out << body.name;
}

/// A valid picture, then zeros: a megabyte in all.
const std::string kPaddedDot = kDot + std::string((std::size_t{1} << 20) - kDot.size(), '\0');

// Both rows stand for 400 MiB: the first only announces 400 * 1048576 = 419430400 bytes, the
// second sends its one megabyte 400 times. The table must stay below `kPaddedDot`, because objects
// of one source file are initialised from top to bottom and it copies that string.
const LongBody kLongBodies[] = {
    {"Announced", {.body = kPaddedDot, .announcedLength = std::size_t{400} << 20}, "announces 419430400 bytes"},
    {"Sent", {.body = kPaddedDot, .chunkedRepeats = 400}, "it is longer than"},
};

class LongMedia : public testing::TestWithParam<LongBody> {};

TEST_P(LongMedia, AreCutAtTheLimitOfTheirKindAndLeftOutWhileTheQuizStarts) {
    const FrameTimer timer;
    Playtest child(timer.options());
    // Both backdrop media are too long, while the question's picture is a good one. That shows
    // that leaving some out does not cost the quiz the others.
    child.server().setHandler([](const std::string& target, server::Reply& reply) {
        reply = asksForDocument(target) ? server::Reply{.body = R"({"Ctype": 2, "ImageBg": "/Uploads/huge.png",
                    "AudioBg": "/Uploads/huge.mp3", "Waves": [{"Questions": [{"ImageQues": "/Uploads/good.png"}]}]})"}
                : target.find("huge") != std::string::npos ? GetParam().reply
                                                           : server::Reply{.body = kDot};
    });
    for (const char* kind : {"picture", "clip"}) {
        // Only the start of the message is given, up to the server's address, because the reason
        // at its end differs from row to row.
        child.expectError(concat("the quiz's ", kind, " \"", child.server().url()));
    }
    const Cost cost =
        timer.costOf(child, [&] { child.call("LoadGame", "2"); }, [&] { return !child.sees("LoadingMenu"); });
    EXPECT_FALSE(child.sees("LoadingMenu")) << "the game starts without them";
    EXPECT_THAT(child.errors(), Contains(AllOf(HasSubstr("huge.png\" is left out"), HasSubstr(GetParam().reason))));
    EXPECT_FALSE(GameManager::I->SpriteBg || GameManager::I->AudioBg);
    EXPECT_TRUE(GameManager::I->ListWaves[0].Questions[0].ImageQues);
    // The document, the two long files and the good picture, each once.
    EXPECT_EQ(child.requests().size(), 1 + 3) << "and they are not asked for again";
    EXPECT_THAT(platform::openFolder(child.storageFolder())->list(), testing::IsEmpty()) << "nothing is left stored";
    EXPECT_TRUE(cost.isBearable()) << cost;
    RecordProperty("cost", testing::PrintToString(cost));
}

INSTANTIATE_TEST_SUITE_P(GameManager, LongMedia, testing::ValuesIn(kLongBodies),
                         [](const auto& info) { return std::string(info.param.name); });

class LongDocument : public testing::TestWithParam<LongBody> {};

TEST_P(LongDocument, IsRefusedAtItsLimitAndNotAskedForAgain) {
    const FrameTimer timer;
    Playtest child = Playtest::quiz(2, timer.options());
    child.server().setHandler([](const std::string& target, server::Reply& reply) {
        if (asksForDocument(target)) {
            reply = GetParam().reply;
            // Spaces of the same length replace the picture, while the announced length and the
            // repeats stay as they are. The document is therefore as long as in the table but
            // holds nothing to read.
            reply.body = std::string(reply.body.size(), ' ');
        }
    });
    child.server().clearRequests();
    child.expectError("the document of quiz 2 (");
    const Cost cost =
        timer.costOf(child, [&] { child.call("LoadGame", "2"); }, [&] { return !child.sees("LoadingMenu"); });
    EXPECT_FALSE(child.sees("LoadingMenu")) << "it says why not, and leaves its loading menu";
    EXPECT_THAT(child.errors(), Contains(AllOf(HasSubstr("ApiGetDataById?id=2) is refused"),
                                               HasSubstr(GetParam().reason), HasSubstr("it is not played"))));
    // Longer than three pauses of three seconds, so a repeated request would show in the count.
    child.wait(10);
    EXPECT_EQ(child.requests().size(), 1U);
    EXPECT_TRUE(cost.isBearable()) << cost;
    RecordProperty("cost", testing::PrintToString(cost));
}

INSTANTIATE_TEST_SUITE_P(GameManager, LongDocument, testing::ValuesIn(kLongBodies),
                         [](const auto& info) { return std::string(info.param.name); });

/// The player's storage, which can fail as a full disk does, or hold a file back while it is being made whole.
class TroubledStorage final : public platform::Files {
public:
    // The stage at which writing fails: on opening the file, on any piece after the first, or on
    // making the file whole. The test may change it at any time, and writers look at it afresh at
    // each step.
    enum class Trouble { None, CannotOpen, FullAfterAPiece, CannotCommit };

    explicit TroubledStorage(std::shared_ptr<platform::Files> real) : real_(std::move(real)) {}

    bool exists(std::string_view path) const override { return real_->exists(path); }
    std::optional<platform::Bytes> read(std::string_view path) const override { return real_->read(path); }
    std::vector<std::string> list(std::string_view folder) const override { return real_->list(folder); }
    void write(std::string_view path, std::string_view content) override { real_->write(path, content); }
    bool remove(std::string_view path) override { return real_->remove(path); }
    std::optional<std::string> diskPath(std::string_view path) const override { return real_->diskPath(path); }

    std::unique_ptr<platform::FileWriter> startWriting(std::string_view path) override {
        // Thrown before the real storage is asked, so no file has been started at this point.
        if (trouble == Trouble::CannotOpen) {
            fail(path);
        }
        return std::make_unique<Writer>(*this, std::string(path), real_->startWriting(path));
    }

    /// From now on a file is not made whole until `release`.
    void hold() {
        // The flag shares a mutex with `Writer::commit`, which then sees it either wholly set or
        // not at all. A commit that has already passed its wait is not stopped.
        const std::lock_guard lock(mutex_);
        isHolding_ = true;
    }
    /// Tells whether a file is being held back, once one is or a minute has passed.
    bool awaitHeldFile() {
        std::unique_lock lock(mutex_);
        // The condition is tested before waiting and after each waking, so a file that was held
        // earlier counts and a stray wake-up does not. When the minute runs out the result is
        // false.
        return held_.wait_for(lock, std::chrono::minutes(1), [this] { return isHeld_; });
    }
    void release() {
        const std::lock_guard lock(mutex_);
        isHolding_ = false;
        // All are woken because commits and `awaitHeldFile` wait on the same variable; waking one
        // could pick the wrong one.
        held_.notify_all();
    }

    std::atomic<Trouble> trouble = Trouble::None;
    // Counts over all files together and is not reset, so with `FullAfterAPiece` the first piece
    // of one file also makes the next file fail.
    std::atomic<std::size_t> bytesWritten = 0;

private:
    [[noreturn]] static void fail(std::string_view path) {
        // Tests look for the end of this text in the log, to see that the cause reaches the error
        // that the quiz reports.
        throw platform::Error(concat("cannot write ", path, ": No space left on device"));
    }

    // Passes everything on to a real writer and fails or waits where the storage says so. It keeps
    // a reference to the storage, which must outlive it, and its own copy of the path, which
    // `startWriting` was given only as a view.
    struct Writer final : platform::FileWriter {
        Writer(TroubledStorage& storage, std::string path, std::unique_ptr<platform::FileWriter> real)
            : storage(storage), path(std::move(path)), real(std::move(real)) {}

        void append(std::string_view bytes) override {
            // Tested before the piece is passed on, so the first piece gets through while the
            // count is 0 and the second one fails. That leaves a file begun but unfinished, which
            // somebody has to clear away.
            if (storage.trouble == Trouble::FullAfterAPiece && storage.bytesWritten > 0) {
                fail(path);
            }
            real->append(bytes);
            // Added only after the real writer has taken the piece, so the count holds no bytes
            // that failed.
            storage.bytesWritten += bytes.size();
        }

        void commit() override {
            if (storage.trouble == Trouble::CannotCommit) {
                fail(path);
            }
            // Meets `hold`, `awaitHeldFile` and `release` under one mutex. While holding, it says
            // that a file is held, wakes the waiting test and sleeps until the release; otherwise
            // the wait ends at once. It blocks its own thread, so `release` has to come from
            // another one.
            std::unique_lock lock(storage.mutex_);
            storage.isHeld_ = storage.isHolding_;
            storage.held_.notify_all();
            storage.held_.wait(lock, [this] { return !storage.isHolding_; });
            storage.isHeld_ = false;
            // The lock is given up before the real commit, so the test is not kept waiting on the
            // mutex while the disk works.
            lock.unlock();
            real->commit();
        }

        TroubledStorage& storage;
        std::string path;
        std::unique_ptr<platform::FileWriter> real;
    };

    std::shared_ptr<platform::Files> real_;
    std::mutex mutex_;
    std::condition_variable held_;
    bool isHolding_ = false;
    bool isHeld_ = false;
};

/// Options whose storage is a troubled one, which `storage` holds once the player has started.
Playtest::Options troubled(std::shared_ptr<TroubledStorage>& storage, Playtest::Options options = {}) {
    // The lambda keeps a reference to the caller's pointer and runs only when the player starts.
    // The pointer must therefore still exist then, and is null until that moment.
    options.adjustServices = [&storage](platform::Services& services) {
        // Evaluated from the right: the present storage is wrapped, the caller's pointer takes the
        // wrapper, and then the player gets the same object. The test can thus steer the storage
        // that the player is using.
        services.storage = storage = std::make_shared<TroubledStorage>(services.storage);
    };
    return options;
}

/// Every file below the folder, also one that is still being written, by its path there.
std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> files;
    // The iterator below throws when the folder does not exist, which here simply means that
    // nothing has been stored.
    if (!std::filesystem::exists(folder)) {
        return files;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path().lexically_relative(folder).generic_string());
        }
    }
    // The order in which a directory is walked is unspecified, so the paths are sorted to make
    // comparisons repeatable.
    std::ranges::sort(files);
    return files;
}

/// A game of card pairs without a medium, and one whose backdrop is its only one.
constexpr const char* kWithoutMedia = R"({"Ctype": 2, "Waves": [{"Questions": [{"TextQues": "2", "Answers": [{}]}]}]})";
constexpr const char* kBackdropOnly = R"({"Ctype": 2, "ImageBg": "/Uploads/backdrop.png",
    "Waves": [{"Questions": [{"TextQues": "2", "Answers": [{}]}]}]})";

// Counts by a part of the address, so the path given must not occur in the address of the document
// or of another medium.
int requestsFor(Playtest& child, std::string_view path) {
    return static_cast<int>(std::ranges::count_if(
        child.requests(), [&](const std::string& asked) { return asked.find(path) != std::string::npos; }));
}

struct StorageFailure {
    const char* name;
    TroubledStorage::Trouble trouble;
    int requests; ///< Of the medium: none when nothing could be stored of it.
};

// The suite takes its test names from this output, so the names in the table may hold only
// letters, digits and underscores.
void PrintTo(const StorageFailure& failure, std::ostream* out) {
    *out << failure.name;
}

// `CannotOpen` expects 0 requests because the file is opened before the medium is asked for. The
// other two fail when data have already come, so they expect 1.
const StorageFailure kStorageFailures[] = {
    {"CannotOpen", TroubledStorage::Trouble::CannotOpen, 0},
    {"FullAfterAPiece", TroubledStorage::Trouble::FullAfterAPiece, 1},
    {"CannotCommit", TroubledStorage::Trouble::CannotCommit, 1},
};

class UnstoredMedia : public testing::TestWithParam<StorageFailure> {};

TEST_P(UnstoredMedia, AreLeftOutOnceWithTheirAddressAndWhyAndTheQuizStarts) {
    // Declared before the player, which fills it in through `troubled` while it is being built;
    // the next lines can then use it.
    std::shared_ptr<TroubledStorage> storage;
    Playtest child(troubled(storage));
    storage->trouble = GetParam().trouble;
    child.server().setHandler([](const std::string& target, server::Reply& reply) {
        // Longer than a frame takes of it, so that it comes in several pieces.
        reply = {.body = asksForDocument(target) ? kBackdropOnly : kPaddedDot};
    });
    const std::string leftOut =
        concat("the quiz's picture \"", child.server().url(), "Uploads/backdrop.png\" is left out");
    child.expectError(leftOut);
    child.call("LoadGame", "2");
    child.until([&] { return !child.sees("LoadingMenu"); }, 5);
    // Time for several pauses of three seconds, in which a medium wrongly taken for a failed
    // download would be asked for again.
    child.wait(10);
    // Matches the whole list, so one error with both address and cause is allowed and no second
    // one.
    EXPECT_THAT(child.errors(), ElementsAre(AllOf(HasSubstr(leftOut), HasSubstr("No space left on device"))));
    EXPECT_THAT(child.warnings(), testing::Not(Contains(HasSubstr("Download fail"))));
    EXPECT_EQ(requestsFor(child, "backdrop.png"), GetParam().requests) << "and it is not asked for again";
    EXPECT_FALSE(GameManager::I->SpriteBg);
    EXPECT_THAT(openScenes(), ElementsAre("QuizPlayer", "GameMemory"));
    // `filesIn` also sees unfinished files, so the piece that was written before the failure must
    // be gone as well.
    EXPECT_THAT(filesIn(child.storageFolder()), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(GameManager, UnstoredMedia, testing::ValuesIn(kStorageFailures),
                         testing::PrintToStringParamName());

/// Ways of leaving a quiz that act at once, between two frames.
struct Leaving {
    const char* name;
    void (*leave)();
};

void PrintTo(const Leaving& leaving, std::ostream* out) {
    *out << leaving.name;
}

// These call the manager directly from the test, so no frame passes between the file being held
// and the quiz being left.
const Leaving kLeavingAtOnce[] = {
    {"ForAnotherQuiz", [] { GameManager::I->LoadGame("7"); }},
    {"ByClosing", [] { GameManager::I->CloseGame(); }},
};

class LeftWhileAMediumIsMadeWhole : public testing::TestWithParam<Leaving> {};

TEST_P(LeftWhileAMediumIsMadeWhole, LeavesNothingStored) {
    std::shared_ptr<TroubledStorage> storage;
    Playtest child(troubled(storage));
    serveWithMedia(child, R"({"Ctype": 2, "ImageBg": "/Uploads/good.png"})");
    // Set before the quiz is loaded; otherwise the short file could be made whole before anything
    // holds it back.
    storage->hold();
    child.call("LoadGame", "2");
    // A body this short comes whole in one frame, which also starts making it whole.
    child.until([&] { return storage->bytesWritten == kDot.size(); });
    // Without a held file the rest would pass without having tested anything, so the test stops
    // here.
    ASSERT_TRUE(storage->awaitHeldFile());
    // The next quiz must have no media, or its own files would be mistaken for those of the one
    // that was left.
    serveDocument(child, kWithoutMedia);
    GetParam().leave();
    // On a real clock frames go on while the file is made whole, and the one that ends the download's routine comes
    // before it is. This frame does not wait for it, as the simulated clock would.
    child.player().runFrame();
    // The commit now goes through although nobody wants the file any more. The five seconds that
    // follow give the player time to clear it away.
    storage->release();
    child.wait(5);
    EXPECT_THAT(filesIn(child.storageFolder() + "/quiz"), IsEmpty());
    EXPECT_EQ(requestsFor(child, "good.png"), 1);
}

INSTANTIATE_TEST_SUITE_P(GameManager, LeftWhileAMediumIsMadeWhole, testing::ValuesIn(kLeavingAtOnce),
                         testing::PrintToStringParamName());

/// Ways in which a child or the host leaves a quiz.
struct Departure {
    const char* name;
    // Takes the optional itself, so that a departure can destroy the player and leave it empty.
    void (*leave)(std::optional<Playtest>& child);
};

void PrintTo(const Departure& departure, std::ostream* out) {
    *out << departure.name;
}

const Departure kDepartures[] = {
    {"ForAnotherQuiz", [](std::optional<Playtest>& child) { child->call("LoadGame", "7"); }},
    {"ForTheHost", [](std::optional<Playtest>& child) { child->call("ComBackGame"); }},
    {"ForALesson", [](std::optional<Playtest>& child) { child->launch("gamespre_Animals"); }},
    {"ByClosingThePlayer", [](std::optional<Playtest>& child) { child.reset(); }},
};

class LeftWhileAMediumComes : public testing::TestWithParam<Departure> {};

TEST_P(LeftWhileAMediumComes, LeavesNothingStoredLogsNoErrorAndAsksForNothingMore) {
    // The folder, the storage and the list of errors are declared before the player, so they
    // outlive it. Its callbacks can use them until it has closed, and the folder can still be read
    // afterwards.
    const platform::TemporaryFolder folder;
    std::shared_ptr<TroubledStorage> storage;
    std::vector<std::string> errors;
    // Errors are gathered as they are logged, because the player may be gone when they are
    // checked, and closing it may log some too.
    const auto keepErrors = [&](const playtest::TraceLine& line) {
        if (line.kind == "error") {
            errors.push_back(line.detail);
        }
    };
    std::optional<Playtest> child(std::in_place, troubled(storage, {.storage = folder.path(), .onLine = keepErrors}));
    child->server().setHandler([](const std::string& target, server::Reply& reply) {
        // Four megabytes, of which a frame takes a quarter of one.
        reply = asksForDocument(target) ? server::Reply{.body = kBackdropOnly}
                                        : server::Reply{.body = kPaddedDot, .chunkedRepeats = 4};
    });
    child->call("LoadGame", "2");
    child->until([&] { return storage->bytesWritten > 0; });
    // At most 4 * 1048576 = 4194304 bytes can come. With all of them written, the quiz would be
    // left after the download and not during it.
    ASSERT_LT(storage->bytesWritten, 4 * kPaddedDot.size()) << "it is still coming";
    serveDocument(*child, kWithoutMedia);
    GetParam().leave(child);
    // Empty after `ByClosingThePlayer`. In the other cases the player is closed here, so the
    // folder is in each case checked after closing.
    if (child) {
        child->wait(10);
        EXPECT_EQ(requestsFor(*child, "backdrop.png"), 1);
        EXPECT_THAT(child->warnings(), testing::Not(Contains(HasSubstr("Download fail"))));
        child.reset();
    }
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_THAT(filesIn(folder.path() + "/quiz"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(GameManager, LeftWhileAMediumComes, testing::ValuesIn(kDepartures),
                         testing::PrintToStringParamName());

TEST(GameManager, WhatAnEarlierRunLeftOfItsMediaIsClearedAndNothingElse) {
    const platform::TemporaryFolder folder;
    const std::unique_ptr<platform::Files> stored = platform::openFolder(folder.path());
    // The first three lie in the media folder, one of them in a folder below it, and must go.
    // "quiz/mediate" only begins with the same letters, so clearing by a bare prefix would wrongly
    // take it too.
    for (const char* file : {"quiz/media/3", "quiz/media/1000000", "quiz/media/old/5", "quiz/mediate", "quiz/notes",
                             "Linux/gamespre/Animals"}) {
        stored->write(file, "kept?");
    }
    const Playtest child = Playtest::quiz(2, {.storage = folder.path()});
    EXPECT_THAT(stored->list(), ElementsAre("Linux/gamespre/Animals", "quiz/mediate", "quiz/notes"));
}

TEST(GameManager, WaitsForExactlyTheDownloadsThatItStarted) {
    Playtest child;
    // The raw string passes its backslashes on to the JSON reader, where \/ is a plain slash and
    // \n a line break. The break makes the address invalid, and the expected error shows it as a
    // question mark.
    serveWithMedia(child, R"({"Ctype": 2, "VideoBg": "/Uploads/film.mp4", "ImageBg": "\/Uploads\/good.svg",
        "AudioBg": "/Uploads/bad.mp3", "Waves": [{"Questions": [{"TextQues": "4",
            "Answers": [{"ImageAns": "/good.svg"}, {"ImageAns": "/good.svg"}, {"ImageAns": "/Uploads/bad.png"}],
            "Selections": [{"Image": "@other/good.svg"}, {"Image": "/Uploads/../good.svg"}, {"Image": "/good\n.svg"},
                           {"Image": "/Uploads/good2.svg"}]}]}]})");
    for (const char* error : {"\"@other/good.svg\" is refused", "\"/Uploads/../good.svg\" is refused",
                              "\"/good?.svg\" is refused", "\"bad\" is left out"}) {
        child.expectError(error);
    }
    child.launchQuiz(2);
    // Any order will do, but the number must be exact: the document and six media. The film and
    // the three refused addresses are not asked for, and "/good.svg", which is named twice, is
    // fetched twice.
    EXPECT_THAT(child.requests(),
                UnorderedElementsAre(HasSubstr("?id=2"), "/Uploads/good.svg", "/Uploads/bad.mp3", "/good.svg",
                                     "/good.svg", "/Uploads/bad.png", "/Uploads/good2.svg"));
    const GameManager::Question& media = GameManager::I->ListWaves[0].Questions[0];
    // These addresses end in .svg but the server sends a PNG, so it is the content that decides
    // whether a picture can be shown.
    EXPECT_TRUE(GameManager::I->SpriteBg && media.Selections[3].Image);
    EXPECT_FALSE(GameManager::I->AudioBg || media.Answers[2].ImageAns);
    // Two answers with the same address get two separate pictures.
    EXPECT_NE(media.Answers[0].ImageAns, media.Answers[1].ImageAns);
}

TEST(GameManager, ADrawingAmongTheMediaIsLeftOutAndTheQuizStarts) {
    const FrameTimer timer;
    Playtest child(timer.options());
    child.server().setHandler([](const std::string& target, server::Reply& reply) {
        // Drawn with dashes this short, the system's reader would never return.
        constexpr const char* kEndlessDashes = "<svg width='9' height='9'><path d='M0 0L9 9' stroke='#000' "
                                               "stroke-dasharray='0.000002'/></svg>";
        reply = {.body =
                     asksForDocument(target) ? R"({"Ctype": 2, "ImageBg": "/Uploads/dashes.svg"})" : kEndlessDashes};
    });
    // Here the content is a drawing too, so it is turned down by its kind before the costly dashes
    // are drawn.
    child.expectError("SVG drawing, which the player does not show");
    const Cost cost =
        timer.costOf(child, [&] { child.call("LoadGame", "2"); }, [&] { return !child.sees("LoadingMenu"); });
    EXPECT_FALSE(child.sees("LoadingMenu"));
    EXPECT_TRUE(cost.isBearable()) << cost;
    RecordProperty("cost", testing::PrintToString(cost));
}

TEST(GameManager, TheGamesWithoutAGuideSayWhatToDoAsTheyOpen) {
    for (const int quiz : {2, 7, 18, 22}) {
        Playtest child = Playtest::quiz(quiz);
        // Each quiz gets a new player, so an instruction heard in one cannot count for the next.
        EXPECT_LT(child.until("sound instruction", 2), 2) << "quiz " << quiz;
    }
}

TEST(GameManager, AnUnknownTypeLoadsNoSceneAndAnIdThatIsNoNumberChangesNothing) {
    Playtest child = Playtest::quiz(2);
    // "2x" only begins with a number. It is not read as 2, and the running game stays open.
    child.call("LoadGame", "2x");
    child.wait(1);
    EXPECT_THAT(openScenes(), ElementsAre("QuizPlayer", "GameMemory"));

    serveWithMedia(child, R"({"Ctype": 11, "ImageBg": "/Uploads/good.svg"})");
    child.call("LoadGame", "11");
    child.wait(1);
    EXPECT_THAT(openScenes(), ElementsAre("QuizPlayer"));
    // The media are fetched even though no scene belongs to the type.
    EXPECT_TRUE(GameManager::I->SpriteBg);
}

struct Interruption {
    const char* name;
    void (*bringAbout)(Playtest& child);
};

void PrintTo(const Interruption& moment, std::ostream* out) {
    *out << moment.name;
}

void openMenuInGame(Playtest& child, std::string_view path, const MenuParameters& parameters = {}) {
    child.launchQuiz(2);
    CanvasManager::Push(path, parameters);
    // Long enough for the menu to be up, so that the quiz is interrupted with it open.
    child.wait(0.2F);
}

// The moments differ in what is still pending: downloads that keep failing, two cards just turned
// over and not yet judged, or an open menu. `Judging` ends right after the second tap, without a
// wait, so that the judgement is still to come.
const Interruption kInterruptions[] = {
    {"Downloading",
     [](Playtest& child) {
         withholdMedia(child);
         child.call("LoadGame", "2");
         child.wait(1);
     }},
    {"Judging",
     [](Playtest& child) {
         child.launchQuiz(2);
         child.wait(0.1F);
         child.tap(child.node("Cards").child(0).child(0));
         child.tap(child.node("Cards").child(1).child(0));
     }},
    {"Transition", [](Playtest& child) { openMenuInGame(child, GlobalInfo::TransitionPopup); }},
    {"ShowingAnItem", [](Playtest& child) { openMenuInGame(child, GlobalInfo::ShowItemPopup); }},
    {"EndMenu", [](Playtest& child) { openMenuInGame(child, GlobalInfo::GameOverMenu, {3}); }},
};

class QuizInterrupted : public testing::TestWithParam<Interruption> {
protected:
    void SetUp() override {
        // The order matters: the quiz must reach its moment with its own document before the plain
        // one replaces it. The requests are cleared last, so that later checks see only what
        // follows the interruption.
        GetParam().bringAbout(child);
        serveDocument(child, kWithoutMedia);
        child.server().clearRequests();
    }

    void expectACleanStart() {
        // Sounds cannot be cleared as requests can here, so the count so far marks where the new
        // ones begin.
        const std::size_t soundsBefore = child.sounds().size();
        child.launchQuiz(7);
        // Ten seconds give timers, sounds and downloads of the interrupted quiz time to show
        // themselves if they were not stopped.
        child.wait(10);
        EXPECT_THAT(openScenes(), ElementsAre("QuizPlayer", "GameMemory"));
        // The new document names no media, so any further request would come from the interrupted
        // quiz.
        EXPECT_THAT(child.requests(), ElementsAre(HasSubstr("?id=7")));
        // Nothing of the interrupted quiz sounds on; the new one only says what to do.
        const std::vector<std::string> sounds = child.sounds();
        EXPECT_THAT(std::vector(sounds.begin() + static_cast<std::ptrdiff_t>(soundsBefore), sounds.end()),
                    ElementsAre("instruction"));
        EXPECT_FALSE(SoundController::I->MusicSoundBg->isPlaying());
        EXPECT_FALSE(CanvasManager::GetCurrentMenu());
        EXPECT_FALSE(GameManager::I->SpriteBg);
        // One question with one answer makes one pair, so more than two cards would be remains of
        // the earlier game.
        EXPECT_EQ(scenes().findAll<ItemMemoryController>().count(), 2);
        EXPECT_TRUE(child.canTap("Face"));
    }

    Playtest child;
};

TEST_P(QuizInterrupted, ByAnotherQuiz) {
    expectACleanStart();
}

TEST_P(QuizInterrupted, ByLeaving) {
    const std::size_t soundsBefore = child.sounds().size();
    child.call("ComBackGame");
    child.wait(10);
    EXPECT_THAT(openScenes(), ElementsAre("LoadNone"));
    // No sound starts during the ten seconds after leaving, not even one that the quiz had
    // planned.
    EXPECT_EQ(child.sounds().size(), soundsBefore);
    expectACleanStart();
}

TEST_P(QuizInterrupted, ByALesson) {
    child.launch("gamespre_Animals");
    EXPECT_THAT(openScenes(), ElementsAre("Animals"));
    EXPECT_FALSE(GameManager::I);
    // Drops what was asked for up to now, as `expectACleanStart` accepts the new document as the
    // only request.
    child.server().clearRequests();
    expectACleanStart();
}

INSTANTIATE_TEST_SUITE_P(While, QuizInterrupted, testing::ValuesIn(kInterruptions), testing::PrintToStringParamName());

TEST(GameManager, TestModeBeginsAndEndsOnTheTestMenu) {
    Playtest child = Playtest::fixture("- {use: theme/quiz/player, test: true}");
    child.tap("GameId");
    child.type("2");
    child.tap("Play");
    child.until("scene GameMemory");
    child.wait(1);
    // Escape leaves the game for the scene that the test began in, and not for the empty one that
    // `ComBackGame` leads to.
    child.key(Key::Escape);
    child.frames();
    EXPECT_THAT(openScenes(), ElementsAre("Fixture"));

    // The number is not typed again, so the menu must have kept it.
    child.tap("Play");
    child.until("scene GameMemory");
    child.wait(1);
    // The end menu is pushed directly, which saves playing the game through; its button has to
    // lead back to the test menu as well.
    CanvasManager::Push(GlobalInfo::GameOverMenu, {3});
    child.tap("Finish");
    EXPECT_TRUE(child.sees("TestGameMenu"));
    EXPECT_FALSE(child.sees("GameOverMenu"));
}

} // namespace
} // namespace lessons
