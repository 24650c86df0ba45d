/*
 * Measures the player by running separate programs and reading the figures they print. A Pair
 * holds what both programs need: a server, a storage folder and a recording made in this process.
 * A comparison first records, then runs the measured host and then the bare program, because the
 * host's run decides how the bare one draws. Other rows use the host alone and hold its figures
 * against fixed limits. Failed runs surface as exceptions, which leave the measuring functions.
 */
#include "common/Figures.h"
#include "common/Sprites.h"
#include "engine/base/Text.h"
#include "engine/draw/Renderer.h"
#include "host/Player.h"
#include "platform/Services.h"
#include "playtest/Session.h"
#include "project/Folders.h"
#include "project/Samples.h"
#include "server/SampleServer.h"
#include "table/Recorder.h"
#include "table/rows.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <deque>
#include <future>
#include <map>

namespace bench {
namespace {

using engine::concat;
using Figures = std::map<std::string, double>;

/// Runs that are compared take turns, and the median counts.
constexpr int kRounds = 7;

// Single quotes keep the shell from expanding anything. A quote inside the word closes the
// quoting, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string shellWord(std::string_view word) {
    return "'" + engine::replaceAll(word, "'", "'\\''") + "'";
}

/// What a program of this build reports, and "startedAt".
Figures run(std::string_view program, const std::vector<std::string>& arguments) {
    // With exec the program takes the shell's place, so no shell waits beside it and pclose gets
    // the program's own status.
    std::string command = "exec " + shellWord(concat(project::buildFolder(), "/bin/", program));
    for (const std::string& argument : arguments) {
        command += " " + shellWord(argument);
    }
    // The clock is read before popen, so the time to start the process counts towards what is
    // measured from here.
    Figures figures{{"startedAt", wallSeconds()}};
    FILE* output = popen(command.c_str(), "r");
    char name[32];
    // The program prints pairs of a name and a number. Reading stops at the first text that is not
    // such a pair or at the end of the output. The width 31 leaves room for the terminating null
    // in `name`, and a repeated name keeps its last value.
    for (double value = 0; output != nullptr && std::fscanf(output, "%31s %lf", name, &value) == 2;) {
        figures[name] = value;
    }
    // pclose waits for the program to exit. The null test comes first, so pclose is not reached
    // when popen has failed.
    if (output == nullptr || pclose(output) != 0) {
        throw std::runtime_error(concat(program, " failed"));
    }
    return figures;
}

/// The measured host and the bare program, with a server, a storage folder and a recording to run them on.
class Pair {
public:
    /// Stores the lesson, and records the first frame of its intro.
    void recordIntro(const project::Sample& launch) {
        // The session runs on the same storage folder that ours() later hands to the host, so
        // recording also prepares the host's run.
        record([&](playtest::Session& session) {
            session.call(launch.operation, launch.id);
            session.until("scene");
            session.until("scene");
            session.frames();
            engine::renderer().draw();
        });
    }

    // The sprites are added once, and then each step of the session is followed by a draw, which
    // gives kSpriteFrames draws.
    void recordSprites() {
        record([](playtest::Session& session) {
            addTweenedSprites(kSprites);
            for (int frame = 0; frame < kSpriteFrames; ++frame) {
                session.frames();
                engine::renderer().draw();
            }
        });
    }

    /// The bare program draws as the player last did, in software or with OpenGL.
    Figures ours(const std::string& scenario, const std::string& id = "") const {
        // Call this before bare(), which relies on the drawing mode noted here. A report without
        // "software" leaves the earlier mode in place.
        Figures figures = run("measured-host", {scenario, id, server.url(), storage()});
        if (const auto software = figures.find("software"); software != figures.end()) {
            drawsInSoftware_ = software->second > 0;
        }
        return figures;
    }
    // Needs a recording made beforehand. Until a run of ours() has reported otherwise, the mode is
    // "opengl".
    Figures bare() const { return run("measured-bare", {recording(), drawsInSoftware_ ? "software" : "opengl"}); }

    server::SampleServer server{project::contentFolder() + "/server"};

private:
    std::string storage() const { return folder_.path() + "/storage"; }

    // Mutable because ours() is const and still has to remember the mode for bare().
    mutable bool drawsInSoftware_ = false;
    std::string recording() const { return folder_.path() + "/frames"; }

    // Plays in this process with a Recorder in place of the display. `recorder` is filled in when
    // the session applies `adjust`, which has to happen before save().
    void record(const std::function<void(playtest::Session&)>& play) {
        std::shared_ptr<Recorder> recorder;
        const auto adjust = [&recorder](platform::Services& services) {
            // The right-hand side is evaluated first, so the old display is still there to be
            // asked for its size.
            services.display = recorder = std::make_shared<Recorder>(services.display->size());
        };
        playtest::Session session({.storage = storage(), .server = server.url(), .adjustServices = adjust});
        play(session);
        recorder->save(recording());
    }

    platform::TemporaryFolder folder_;
};

// Alternating the two programs spreads a slow change in the machine's load over both. Within a
// round ours comes first, as Pair needs it. Medians of 0.3 s and 0.24 s give "1.25 times (300 ms
// to 240 ms)" without decimals. The verdict uses the unrounded ratio, so 1.204 prints as 1.20 and
// still misses a limit of 1.2.
Outcome compare(const std::function<double()>& ours, const std::function<double()>& bare, double most, int decimals) {
    std::vector<double> ourSeconds;
    std::vector<double> bareSeconds;
    for (int round = 0; round < kRounds; ++round) {
        ourSeconds.push_back(ours());
        bareSeconds.push_back(bare());
    }
    const double ratio = median(ourSeconds) / median(bareSeconds);
    return {concat(fixed(ratio, 2), " times (", milliseconds(median(ourSeconds), decimals), " to ",
                   milliseconds(median(bareSeconds), decimals), ")"),
            ratio <= most};
}

/// The sample of card pairs, with its last round repeated until it names a hundred files. Each is fetched anew.
std::string documentWithHundredFiles(const std::string& sample) {
    constexpr int kRoundsOfEightFiles = 12;
    nlohmann::json document = nlohmann::json::parse(sample);
    nlohmann::json& wave = document.at("Waves").at(0);
    // A copy, not a reference, because the next statement replaces the array that this round is
    // in.
    const nlohmann::json round = wave.at("Questions").back();
    // Twelve rounds of eight files account for 96 of the hundred. quizStart checks the total by
    // counting requests.
    wave["Questions"] = std::vector(kRoundsOfEightFiles, round);
    document["AudioGuide"] = wave["AudioQues"] = round.at("Answers").at(0).at("AudioAns");
    return document.dump();
}

} // namespace

Outcome startUp(const std::string& lesson) {
    Pair pair;
    // Recording comes first: it stores the lesson for the host and makes the frames that the bare
    // program is given.
    pair.recordIntro({.operation = "callGame", .id = lesson});
    // Both times have to come from the same clock, since one is taken here and the other is
    // reported by the program.
    const auto untilShown = [](const Figures& figures) { return figures.at("shownAt") - figures.at("startedAt"); };
    return compare([&] { return untilShown(pair.ours("start", lesson)); }, [&] { return untilShown(pair.bare()); }, 1.5,
                   0);
}

Outcome peakMemory(const std::vector<project::Sample>& launches) {
    /// Peak memory is each process's own, so a few samples are measured side by side.
    constexpr std::size_t kSideBySide = 3;
    constexpr double kMostMebibytes = 50;
    struct Peak {
        std::string id;
        double ours;
        double bare;

        double excess() const { return ours - bare; }
        std::string figure() const { return concat("plus ", fixed(excess()), " MiB"); }
    };
    // Members are destroyed in reverse order, and the destructor of a future from std::async waits
    // for its task. So even when an exception leaves the function, the task ends before its Pair
    // goes away.
    struct Running {
        std::unique_ptr<Pair> pair;
        std::future<Peak> peak; ///< Last, since it uses the pair until it is there.
    };
    std::vector<Peak> peaks;
    std::deque<Running> running;
    const auto awaitOldest = [&] {
        // get() rethrows what the task threw. Results arrive in launch order, not in order of
        // completion.
        peaks.push_back(running.front().peak.get());
        running.pop_front();
    };
    for (const project::Sample& launch : launches) {
        auto pair = std::make_unique<Pair>();
        pair->recordIntro(launch);
        // Making room before the next start keeps at most three measurements running. With four
        // launches, the first is awaited before the fourth starts.
        if (running.size() == kSideBySide) {
            awaitOldest();
        }
        const std::string name = launch.operation == "callGame" ? launch.id : concat(launch.operation, " ", launch.id);
        // The reference is to the Pair itself, not to the unique_ptr, which is moved into
        // `running` below. The Pair stays at its address on the heap.
        const auto measure = [&pair = *pair, launch, name] {
            try {
                // Braced initialisers are evaluated from left to right, so ours() runs before
                // bare() as Pair requires.
                return Peak{name, pair.ours("play", concat(launch.operation, ":", launch.id)).at("peakMebibytes"),
                            pair.bare().at("peakMebibytes")};
            } catch (const std::exception& failure) {
                throw std::runtime_error(concat(name, ": ", failure.what()));
            }
        };
        // The async policy starts the task at once; a deferred one would not run until get() and
        // nothing would overlap.
        running.push_back({std::move(pair), std::async(std::launch::async, measure)});
    }
    while (!running.empty()) {
        awaitOldest();
    }

    // The launches must not be empty, or there is no element to refer to.
    const Peak& worst = *std::ranges::max_element(peaks, {}, &Peak::excess);
    // A single launch has no median worth showing, so both absolute peaks are given instead, such
    // as "plus 12 MiB (62 to 50)".
    if (peaks.size() == 1) {
        return {concat(worst.figure(), " (", fixed(worst.ours), " to ", fixed(worst.bare), ")"),
                worst.excess() <= kMostMebibytes};
    }
    std::vector<double> excesses;
    std::ranges::transform(peaks, std::back_inserter(excesses), &Peak::excess);
    const auto over = std::ranges::count_if(excesses, [](double excess) { return excess > kMostMebibytes; });
    for (const Peak& peak : peaks) {
        if (peak.excess() > kMostMebibytes) {
            // Goes to stderr, which keeps the table on stdout whole.
            std::fprintf(stderr, "over: %s %s\n", peak.id.c_str(), peak.figure().c_str());
        }
    }
    // The worst launch alone decides: one sample above 50 MiB fails the row even if the median is
    // low. Exactly 50 holds.
    return {concat("median plus ", fixed(median(excesses)), " MiB, worst ", worst.figure(), " (", worst.id, "); ", over,
                   " of ", peaks.size(), " over"),
            worst.excess() <= kMostMebibytes};
}

Outcome spriteFrame() {
    Pair pair;
    pair.recordSprites();
    // The recording has to exist before the first bare run. Frame times are short, so they are
    // shown with two decimals.
    return compare([&] { return pair.ours("sprites").at("frameSeconds"); },
                   [&] { return pair.bare().at("frameSeconds"); }, 1.2, 2);
}

Outcome stillScene(const std::string& lesson) {
    // The temporary Pair lives until the end of this statement, so its server and folder last
    // through the run. Nothing is recorded, as the bare program is not run. A share of 0.025 gives
    // "2.5%".
    const double percent = Pair().ours("still", lesson).at("cpuShare") * 100;
    return {fixed(percent, 1) + "%", percent < 3};
}

Outcome waitingScenes() {
    struct Shares {
        std::vector<double> percents;
        double worst = 0;
        std::string worstId;

        void add(const std::string& id, double percent) {
            percents.push_back(percent);
            // On a tie the earlier sample keeps its place. If no share is above 0, `worstId` stays
            // empty.
            if (percent > worst) {
                worst = percent;
                worstId = id;
            }
        }
        std::string figure() const {
            return concat("median ", fixed(median(percents), 1), "%, worst ", fixed(worst, 1), "% (", worstId, ")");
        }
    };
    Pair pair;
    Shares window;
    Shares offscreen;
    for (const project::Sample& sample : project::samples()) {
        const std::string launch = concat(sample.operation, ":", sample.id);
        window.add(sample.id, pair.ours("waiting", launch).at("cpuShare") * 100);
        offscreen.add(sample.id, pair.ours("waitingOffscreen", launch).at("cpuShare") * 100);
    }
    // The offscreen shares are only shown; the verdict rests on the window's.
    return {concat(window.figure(), "; offscreen GL ", offscreen.figure()),
            median(window.percents) < 10 && window.worst < 25};
}

Outcome quizStart() {
    constexpr std::size_t kFiles = 100;
    Pair pair;
    pair.server.setHandler([](const std::string& target, server::Reply& reply) {
        // Replies for uploads pass unchanged. Any other reply is parsed as the quiz document and
        // rewritten, so it must be JSON of that shape.
        if (target.find("/Uploads/") == std::string::npos) {
            reply.body = documentWithHundredFiles(reply.body);
        }
    });
    double slowestStart = 0;
    double longestFrame = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Cleared in each round, so that the count below covers one run only.
        pair.server.clearRequests();
        const Figures figures = pair.ours("quiz", "2");
        // One request is for the document itself, so 101 requests mean 100 files. Another count
        // would make the timing meaningless and ends the row.
        if (const std::size_t files = pair.server.requests().size() - 1; files != kFiles) {
            throw std::runtime_error(concat("the document had ", files, " files"));
        }
        // The slowest of all rounds counts here, not the median, so each round has to meet both
        // limits.
        slowestStart = std::max(slowestStart, figures.at("startSeconds"));
        longestFrame = std::max(longestFrame, figures.at("longestSeconds"));
    }
    return {concat(milliseconds(slowestStart), ", longest frame ", milliseconds(longestFrame)),
            slowestStart <= 1 && longestFrame <= 0.05};
}

Outcome freshCheck() {
    const platform::TemporaryFolder clone;
    // The && skips the check when cloning fails, and either failure gives a non-zero status.
    // CCACHE_DISABLE turns ccache off for the check, and >&2 keeps the check's standard output out
    // of the table.
    const std::string command =
        concat("git clone --quiet ", shellWord(project::sourceFolder()), " ", shellWord(clone.path()),
               " && CCACHE_DISABLE=1 ", shellWord(clone.path() + "/check"), " >&2");
    // The time for cloning is included.
    const double start = wallSeconds();
    if (std::system(command.c_str()) != 0) {
        throw std::runtime_error("./check failed");
    }
    const double minutes = (wallSeconds() - start) / 60;
    return {fixed(minutes, 1) + " minutes", minutes < 10};
}

} // namespace bench
