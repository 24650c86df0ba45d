/*
 * Turns zip archives into bundles and keeps the list of open ones in Assets, which openFile and
 * the background opening search by name before they read anything. Opening has two halves:
 * readIndex builds a bundle without touching that list, and add then enters it there. The direct
 * ways run both at once through fromArchive, while openFileInBackground runs readIndex on another
 * thread and leaves the entry to Opening::take. An archive that cannot be read as a bundle ends in
 * a logged refusal and an empty pointer.
 */
#include "engine/assets/Bundle.h"

#include "engine/World.h"
#include "engine/assets/Assets.h"
#include "engine/assets/fileLimits.h"
#include "engine/assets/jsonLimits.h"
#include "engine/base/Log.h"
#include "engine/net/storage.h"
#include "platform/Archive.h"
#include "platform/Error.h"
#include "platform/Services.h"

#include <nlohmann/json.hpp>

namespace engine {

// Defined here because the header only declares platform::Archive, and destroying the unique_ptr
// needs the whole type.
Bundle::~Bundle() = default;

std::shared_ptr<Bundle> Bundle::openFile(const std::string& path) {
    for (const auto& bundle : systemOf<Assets>().openBundles) {
        // The name is compared as it was given, before relativePath sees it, and a bundle from
        // openBytes or openKept with that name matches too.
        if (bundle->name_ == path) {
            return bundle;
        }
    }
    const std::optional<std::string> relative = storage::relativePath(path);
    if (!relative) {
        return nullptr;
    }
    std::shared_ptr<Bundle> bundle = fromStorage(path, *relative);
    if (bundle) {
        bundle->isStored_ = true;
    }
    return bundle;
}

std::shared_ptr<Bundle> Bundle::openKept(std::string name, std::string_view relative) {
    return fromStorage(std::move(name), relative);
}

Bundle::Opening Bundle::openFileInBackground(std::string path) {
    Opening opening(std::move(path));
    for (const auto& bundle : systemOf<Assets>().openBundles) {
        if (bundle->name_ == opening.path_) {
            opening.known_ = bundle;
            return opening;
        }
    }
    const std::optional<std::string> relative = storage::relativePath(opening.path_);
    if (!relative) {
        return opening;
    }
    // The storage is asked here, on the calling thread; only the function it gives goes to the
    // other one. If the file is missing, reading_ stays empty, so the opening counts as done and
    // take gives null.
    if (std::function<platform::Archive()> openArchive = storedArchive(*relative)) {
        opening.reading_.emplace([name = opening.path_, openArchive = std::move(openArchive)]() -> Opening::Outcome {
            try {
                return readIndex(name, openArchive);
            } catch (const std::exception& failure) {
                // The reason travels back as text, so that take logs it on the thread that calls
                // it.
                return failure.what();
            }
        });
    }
    return opening;
}

Routine Bundle::Opening::finished() {
    do {
        co_await nextFrame();
    } while (!isDone());
}

std::shared_ptr<Bundle> Bundle::Opening::take() {
    if (!reading_) {
        return std::move(known_);
    }
    // Waits if the reading is still under way. Emptying reading_ first means that a second call
    // would return known_, which is null on this path.
    Outcome outcome = std::exchange(reading_, std::nullopt)->take();
    if (const auto* refusal = std::get_if<std::string>(&outcome)) {
        logRefusal(path_, *refusal);
        return nullptr;
    }
    // The same file may have been opened meanwhile by a quicker road.
    for (const auto& bundle : systemOf<Assets>().openBundles) {
        // The bundle just read is dropped in favour of the open one, which add would otherwise
        // push out of the list while others may be using it.
        if (bundle->name_ == path_) {
            return bundle;
        }
    }
    auto& bundle = std::get<std::shared_ptr<Bundle>>(outcome);
    bundle->isStored_ = true;
    return add(std::move(bundle));
}

std::function<platform::Archive()> Bundle::storedArchive(std::string_view relative) {
    const platform::Files& files = *World::current().services().storage;
    if (!files.exists(relative)) {
        return {};
    }
    // A large bundle on the disk is read as its entries are, not whole.
    if (std::optional<std::string> onDisk = files.diskPath(relative)) {
        return [path = std::move(*onDisk)] { return platform::Archive::onDisk(path); };
    }
    // The bytes are read now and moved out by the first call, so the function has them to give
    // only once.
    return [bytes = files.read(relative).value_or("")]() mutable { return platform::Archive(std::move(bytes)); };
}

std::shared_ptr<Bundle> Bundle::fromStorage(std::string name, std::string_view relative) {
    const std::function<platform::Archive()> openArchive = storedArchive(relative);
    return openArchive ? fromArchive(std::move(name), openArchive) : nullptr;
}

std::shared_ptr<Bundle> Bundle::openBytes(std::string name, std::string bytes) {
    // Borrowing the local bytes works because fromArchive calls the function before it returns.
    return fromArchive(std::move(name), [&bytes] { return platform::Archive(std::move(bytes)); });
}

std::shared_ptr<Bundle> Bundle::readIndex(std::string name, const std::function<platform::Archive()>& openArchive) {
    // The constructor is private, so make_shared cannot reach it.
    std::shared_ptr<Bundle> bundle(new Bundle);
    bundle->name_ = std::move(name);
    bundle->archive_ = std::make_unique<platform::Archive>(openArchive());
    const std::string json = bundle->archive_->read("bundle.json", kMaxJsonBytes);
    // Checked before parsing, so that a document over the limits never reaches the parser.
    if (const auto excess = excessOfJson(json)) {
        throw std::length_error("bundle.json: " + *excess);
    }
    const auto index = nlohmann::json::parse(json);
    // The list of scenes is required, and at throws without it; main and templates may be missing.
    // An index with scenes ["a.json"], main "m" and templates {"m": "t.json"} gives one scene
    // path, and mainTemplate then reads t.json.
    for (const auto& path : index.at("scenes")) {
        bundle->scenePaths_.push_back(path.get<std::string>());
    }
    bundle->mainName_ = index.value("main", "");
    if (const auto templates = index.find("templates"); templates != index.end()) {
        for (const auto& [key, path] : templates->items()) {
            bundle->templatePaths_.push_back({key, path.get<std::string>()});
        }
    }
    return bundle;
}

std::shared_ptr<Bundle> Bundle::fromArchive(std::string name, const std::function<platform::Archive()>& openArchive) {
    std::shared_ptr<Bundle> bundle;
    try {
        // The name is copied, not moved, as the refusal below still needs it.
        bundle = readIndex(name, openArchive);
    } catch (const std::exception& failure) {
        logRefusal(name, failure.what());
        return nullptr;
    }
    return add(std::move(bundle));
}

std::shared_ptr<Bundle> Bundle::add(std::shared_ptr<Bundle> bundle) {
    auto& open = systemOf<Assets>().openBundles;
    // With a and b open, adding a new a leaves b, a: the newcomer goes to the end, as the newest.
    // The bundle it replaces lives on for whoever still holds it.
    std::erase_if(open, [&](const auto& other) { return other->name_ == bundle->name_; });
    return open.emplace_back(std::move(bundle));
}

void Bundle::logRefusal(std::string_view name, std::string_view reason) {
    logError("\"", name, "\" is not a bundle: ", reason);
}

void Bundle::close() {
    // The list may hold the last reference, so this one keeps the bundle alive until the call is
    // over.
    const auto self = shared_from_this();
    std::erase(systemOf<Assets>().openBundles, self);
}

Template Bundle::findTemplate(std::string_view name) {
    const std::string* path = templatePaths_.find(name);
    return path != nullptr ? readTemplate(*path) : Template();
}

std::optional<std::string> Bundle::read(const std::string& path) {
    try {
        // A file beyond the limit of its kind is refused by the size that the archive's directory declares, before any
        // of it is unpacked.
        return archive_->contains(path) ? std::optional(archive_->read(path, mostBytesOf(path))) : std::nullopt;
    } catch (const platform::Error& failure) {
        // Only a failed read is logged; a path that the archive lacks gives an empty result
        // silently.
        logError("bundle \"", name_, "\": ", failure.what());
        return std::nullopt;
    }
}

bool Bundle::holds(const std::string& path) {
    return archive_->contains(path);
}

std::shared_ptr<const LazyFile> Bundle::readLater(const std::string& path) {
    // Enough for the header of a PNG, or of a JPEG that comes with the usual metadata.
    constexpr std::size_t kHeadBytes = std::size_t{64} << 10;
    try {
        if (!archive_->contains(path)) {
            return nullptr;
        }
        std::function<std::string()> reader = archive_->reader(path, mostBytesOf(path));
        std::string head = archive_->readHead(path, kHeadBytes);
        // A head shorter than asked for is the whole file, so no reader is kept. A file of exactly
        // 65536 bytes fills the head, looks like a longer one and keeps its reader.
        return head.size() < kHeadBytes ? std::make_shared<const LazyFile>(std::move(head))
                                        : std::make_shared<const LazyFile>(std::move(head), std::move(reader));
    } catch (const platform::Error& failure) {
        logError("bundle \"", name_, "\": ", failure.what());
        return nullptr;
    }
}

} // namespace engine
