#include "pack/Packer.h"

#include "pack/output/Ledger.h"
#include "pack/output/Parallel.h"
#include "pack/output/Planner.h"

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
        const auto copy = [name] { return platform::openFolder(FONT_FOLDER)->read(name).value(); };
        source.product->files.emplace("packaged/fonts/" + name, Media{name, "ttf", name, copy});
    }
    return source;
}

class Packer {
public:
    explicit Packer(const Options& options)
        : _options(options), _content(options.content), _studio(_content, options.cache),
          _out(platform::openFolder(options.out)), _before(Ledger::read(*_out)) {}

    Report run() {
        planSources();
        refuseClashes();
        recordSources();
        writeChangedFiles();
        removeStaleFiles();
        writeIndexFiles();
        return _report;
    }

private:
    void planSources();
    void plan(Source& source) const;
    void refuseClashes();
    void recordSources();
    void writeChangedFiles();
    void removeStaleFiles();
    void writeIndexFiles();

    const Options& _options;
    const Content _content;
    const Studio _studio;
    const std::unique_ptr<platform::Files> _out;
    const Ledger _before;
    Ledger _after;
    std::vector<Source> _sources;
    Report _report;
};

void Packer::planSources() {
    for (const std::string& path : _content.list()) {
        _sources.push_back({path});
    }
    if (_sources.empty()) {
        throw Error("there is no content in " + _options.content);
    }
    forEachInParallel(_sources, [this](Source& source) { plan(source); });
    if (!_options.only.empty() && std::ranges::none_of(_sources, &Source::wasAskedFor)) {
        _report.errors.push_back("there is no sample '" + _options.only + "'");
    }
    _sources.push_back(fonts());
}

void Packer::plan(Source& source) const {
    try {
        if (!_options.only.empty() && source.path.starts_with("samples/") && source.path.ends_with(".yaml")) {
            const Value& file = _content.yaml(source.path);
            const Value* id = file.find("id") ? file.find("id") : file.find("quiz");
            source.wasAskedFor = id && id->toText() == _options.only;
            if (id && !source.wasAskedFor) {
                return;
            }
        }
        source.product = Planner::plan(_studio, _options.platformName, source.path);
    } catch (const Error& error) {
        source.error = error.what();
    } catch (const std::exception& error) {
        source.error = source.path + ": " + error.what();
    }
}

/// Two sources may ask for one file only if they mean the same bytes, and never for one sample.
void Packer::refuseClashes() {
    std::map<std::string, std::pair<std::string, std::string>> claims;
    for (Source& source : _sources) {
        if (!source.product) {
            continue;
        }
        Ledger::Keys wanted = Ledger::Entry::of(*source.product).files;
        if (const std::string& line = source.product->sampleLine; !line.empty()) {
            wanted.emplace(line.substr(0, line.find('\t')), source.path);
        }
        for (const auto& [path, key] : wanted) {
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
    for (const Source& source : _sources) {
        if (!source.error.empty() && reported.insert(source.error).second) {
            _report.errors.push_back(source.error);
        }
        if (source.product && !source.product->files.empty()) {
            _after.entries[source.path] = Ledger::Entry::of(*source.product);
        } else if (!source.product && _before.entries.contains(source.path)) {
            _after.entries[source.path] = _before.entries.at(source.path);
        }
    }
    _report.samples =
        std::ranges::count_if(_after.entries, [](const auto& entry) { return !entry.second.sampleLine.empty(); });
}

void Packer::writeChangedFiles() {
    Ledger::Keys present = _before.files();
    std::erase_if(present, [this](const auto& file) { return !_out->exists(file.first); });
    std::set<std::string> queuedParts;
    std::vector<Job> parts;
    std::vector<Job> files;
    for (const Source& source : _sources) {
        if (!source.product) {
            continue;
        }
        const size_t queued = files.size();
        for (const auto& [path, media] : source.product->files) {
            if (std::exchange(present[path], media.key) != media.key) {
                files.push_back({&path, &media, &source});
            }
        }
        for (const Media& part : source.product->parts) {
            if (files.size() > queued && queuedParts.insert(part.key).second) {
                parts.push_back({nullptr, &part, &source});
            }
        }
    }

    // A run that is stopped must not leave new files under their old keys.
    if (!files.empty()) {
        Ledger pending = _before;
        for (const Job& job : files) {
            pending.forget(*job.path);
        }
        pending.write(*_out);
    }
    const auto work = [this](Job& job) {
        try {
            const platform::Bytes bytes = job.media->make();
            if (job.path) {
                _out->write(*job.path, bytes);
            }
        } catch (const std::exception& error) {
            job.error = error.what();
        }
    };
    forEachInParallel(parts, work);
    forEachInParallel(files, work);

    for (const Job& job : files) {
        if (job.error.empty()) {
            ++_report.written;
        } else {
            _report.errors.push_back(job.source->path + ": cannot make " + *job.path + ": " + job.error);
            _after.forget(*job.path);
        }
    }
}

void Packer::removeStaleFiles() {
    const Ledger::Keys wanted = _after.files();
    for (const auto& [path, key] : _before.files()) {
        if (!wanted.contains(path) && _out->remove(path)) {
            ++_report.removed;
            std::error_code stillInUse;
            std::filesystem::remove(std::filesystem::path(_options.out + "/" + path).parent_path(), stillInUse);
        }
    }
}

void Packer::writeIndexFiles() {
    for (const auto& [path, media] : _after.indexFiles()) {
        if (_out->read(path) != media.make()) {
            _out->write(path, media.make());
        }
    }
    _after.write(*_out);
}

} // namespace

Report packContent(const Options& options) {
    return Packer(options).run();
}

} // namespace pack
