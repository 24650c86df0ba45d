/*
 * Packs the content folder into the output folder and does again only what has changed. Each
 * content file becomes a `Source`, which is planned into a product: a set of files with keys,
 * whose bytes are not made yet. The ledger of the last run is compared with the one that this run
 * builds, and the difference decides what is written and what is removed. Mistakes stay with their
 * source and end in the report, so one bad file does not stop the others.
 */
#include "pack/Packer.h"

#include "pack/output/Ledger.h"
#include "pack/output/Parallel.h"
#include "pack/output/Planner.h"
#include "pack/output/Tiles.h"

#include <filesystem>
#include <set>

namespace pack {
namespace {

/// A content file on its way to the output.
struct Source {
    std::string path;
    std::optional<Product> product; ///< Empty when it is passed over or has a mistake.
    std::string error;
    bool wasAskedFor = false;
};

struct Job {
    const std::string* path; ///< Null for a part of a bundle, which is made only to fill the cache.
    const Media* media;
    const Source* source;
    std::string error;
};

Source fonts() {
    Source source{"fonts", Product()};
    for (const std::string name : {"Andika-Regular.ttf", "Andika-Bold.ttf"}) {
        // Runs much later, when the file is made, so it holds its own copy of the name.
        const auto copy = [name] { return platform::openFolder(FONT_FOLDER)->read(name).value(); };
        source.product->files.emplace("packaged/fonts/" + name, Media{name, "ttf", name, copy});
    }
    return source;
}

class Packer {
public:
    explicit Packer(const Options& options)
        : options_(options), content_(options.content), studio_(content_, options.cache),
          out_(platform::openFolder(options.out)), before_(Ledger::read(*out_)) {}

    Report run() {
        planSources();
        withdrawStandIns();
        refuseClashes();
        recordSources();
        writeChangedFiles();
        removeStaleFiles();
        writeIndexFiles();
        if (options_.tiles) {
            writeTiles(after_, studio_, options_, *out_, report_);
        }
        return report_;
    }

private:
    void planSources();
    void plan(Source& source) const;
    void withdrawStandIns();
    void refuseClashes();
    void recordSources();
    void writeChangedFiles();
    void removeStaleFiles();
    void writeIndexFiles();

    const Options& options_;
    const Content content_;
    // Members are initialised in the order of declaration: the studio needs the content above it,
    // and the old ledger is read from the output folder.
    const Studio studio_;
    const std::unique_ptr<platform::Files> out_;
    const Ledger before_;
    Ledger after_;
    std::vector<Source> sources_;
    Report report_;
};

void Packer::planSources() {
    for (const std::string& path : content_.list()) {
        sources_.push_back({path});
    }
    if (sources_.empty()) {
        throw Error("there is no content in " + options_.content);
    }
    // The calls run side by side, so each one writes to its own source alone; the shared report is
    // filled in afterwards.
    forEachInParallel(sources_, [this](Source& source) { plan(source); });
    if (!options_.only.empty() && std::ranges::none_of(sources_, &Source::wasAskedFor)) {
        report_.errors.push_back("there is no sample '" + options_.only + "'");
    }
    sources_.push_back(fonts());
}

void Packer::plan(Source& source) const {
    try {
        if (!options_.only.empty() && source.path.starts_with("samples/") && source.path.ends_with(".yaml")) {
            const Value& file = content_.yaml(source.path);
            const Value* id = file.find("id") ? file.find("id") : file.find("quiz");
            source.wasAskedFor = id && id->toText() == options_.only;
            if (id && !source.wasAskedFor) {
                // Leaves neither product nor error, which marks the file as passed over and lets
                // its entry from the last run stand.
                return;
            }
        }
        source.product = Planner::plan(studio_, options_.platformName, source.path);
    } catch (const Error& error) {
        // Such a message already says where the mistake is; other exceptions get the path put
        // before them.
        source.error = error.what();
    } catch (const std::exception& error) {
        source.error = source.path + ": " + error.what();
    }
}

/// A stand-in gives way to a sample that has its id, whether or not that sample is packed in this run.
void Packer::withdrawStandIns() {
    std::set<std::string> taken;
    for (const Source& source : sources_) {
        const auto earlier = before_.entries.find(source.path);
        // The plan of this run comes first, then the entry of the last run for a source that was
        // passed over or failed, and else an empty entry, which takes nothing.
        const Ledger::Entry entry = source.product                     ? Ledger::Entry::of(*source.product)
                                    : earlier != before_.entries.end() ? earlier->second
                                                                       : Ledger::Entry();
        if (!entry.sampleLine.empty()) {
            for (const auto& [path, key] : entry.files) {
                taken.insert(path);
            }
        }
    }
    for (Source& source : sources_) {
        if (source.product && source.product->holdsStandIns) {
            // This may leave a product without files; `recordSources` then makes no entry for it.
            std::erase_if(source.product->files, [&](const auto& file) { return taken.contains(file.first); });
        }
    }
}

/// Two sources may ask for one file only if they mean the same bytes, and never for one sample.
void Packer::refuseClashes() {
    std::map<std::string, std::pair<std::string, std::string>> claims;
    for (Source& source : sources_) {
        if (!source.product) {
            continue;
        }
        Ledger::Keys wanted = Ledger::Entry::of(*source.product).files;
        if (const std::string& line = source.product->sampleLine; !line.empty()) {
            // The text before the tab claims its place like a path, with the source's own path as
            // the key. Two sources never share that key, so a second sample with the same id is
            // refused even if its files are identical.
            wanted.emplace(line.substr(0, line.find('\t')), source.path);
        }
        for (const auto& [path, key] : wanted) {
            // `try_emplace` leaves an earlier claim as it is, so this is the first claimant, and
            // the source that comes later in the list is refused.
            const auto& [claimedKey, claimant] = claims.try_emplace(path, key, source.path).first->second;
            if (claimedKey != key) {
                source.error = source.path + ": '" + path + "' already comes from " + claimant;
                source.product.reset();
                break;
            }
        }
    }
}

void Packer::recordSources() {
    std::set<std::string> reported;
    for (const Source& source : sources_) {
        // A mistake in a shared file turns up in many sources but is reported once.
        if (!source.error.empty() && reported.insert(source.error).second) {
            report_.errors.push_back(source.error);
        }
        // Three cases: a product with files gets a new entry; a source without a product keeps its
        // old one, so that its files are not removed as stale; a product without files gets none,
        // and its old files go.
        if (source.product && !source.product->files.empty()) {
            after_.entries[source.path] = Ledger::Entry::of(*source.product);
        } else if (!source.product && before_.entries.contains(source.path)) {
            after_.entries[source.path] = before_.entries.at(source.path);
        }
    }
    report_.samples =
        std::ranges::count_if(after_.entries, [](const auto& entry) { return !entry.second.sampleLine.empty(); });
}

void Packer::writeChangedFiles() {
    Ledger::Keys present = before_.files();
    // A file that has vanished from the output counts as absent, so it is made again although its
    // key is unchanged.
    std::erase_if(present, [this](const auto& file) { return !out_->exists(file.first); });
    std::set<std::string> queuedParts;
    std::vector<Job> parts;
    std::vector<Job> files;
    for (const Source& source : sources_) {
        if (!source.product) {
            continue;
        }
        const size_t queued = files.size();
        for (const auto& [path, media] : source.product->files) {
            // The exchange notes the new key at once, so a second source that wants the same file
            // finds it up to date and does not queue it again.
            if (std::exchange(present[path], media.key) != media.key) {
                files.push_back({&path, &media, &source});
            }
        }
        for (const Media& part : source.product->parts) {
            // Parts are worth making only if the source has a file to write, and a part that
            // several sources share is queued once.
            if (files.size() > queued && queuedParts.insert(part.key).second) {
                parts.push_back({nullptr, &part, &source});
            }
        }
    }

    // A run that is stopped must not leave new files under their old keys.
    if (!files.empty()) {
        Ledger pending = before_;
        // With its key gone, a file counts as changed in the next run, whether or not this run got
        // as far as writing it.
        for (const Job& job : files) {
            pending.forget(*job.path);
        }
        pending.write(*out_);
    }
    const auto work = [this](Job& job) {
        try {
            const platform::Bytes bytes = job.media->make();
            if (job.path) {
                out_->write(*job.path, bytes);
            }
        } catch (const std::exception& error) {
            // Kept in the job, because the jobs run side by side and the report is shared.
            job.error = error.what();
        }
    };
    // The parts come first, so that the bundles find them in the cache.
    forEachInParallel(parts, work);
    forEachInParallel(files, work);

    for (const Job& job : files) {
        if (job.error.empty()) {
            ++report_.written;
        } else {
            report_.errors.push_back(job.source->path + ": cannot make " + *job.path + ": " + job.error);
            // Without an entry the file is tried again in the next run, and an older one that the
            // last ledger lists at this path is removed as stale.
            after_.forget(*job.path);
        }
    }
}

void Packer::removeStaleFiles() {
    const Ledger::Keys wanted = after_.files();
    for (const auto& [path, key] : before_.files()) {
        if (!wanted.contains(path) && out_->remove(path)) {
            ++report_.removed;
            std::error_code stillInUse;
            // Removes the folder only if it is now empty; otherwise the call fails and the error
            // code takes that up without a throw.
            std::filesystem::remove(std::filesystem::path(options_.out + "/" + path).parent_path(), stillInUse);
        }
    }
}

void Packer::writeIndexFiles() {
    for (const auto& [path, media] : after_.indexFiles(options_.platformName)) {
        // A file that does not exist reads as an empty optional, which differs from any bytes, so
        // it is written too.
        if (out_->read(path) != media.make()) {
            out_->write(path, media.make());
        }
    }
    // Written last, when the files it lists are in place; until then the pending ledger stands.
    after_.write(*out_);
}

} // namespace

Report packContent(const Options& options) {
    return Packer(options).run();
}

} // namespace pack
