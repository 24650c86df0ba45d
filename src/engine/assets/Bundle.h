#pragma once

#include "engine/assets/AssetSource.h"
#include "engine/assets/Decoding.h"
#include "engine/time/Routine.h"

#include <functional>
#include <variant>

namespace platform {
class Archive;
}

namespace engine {

/// A zip of scenes, templates and media. It holds no code. While it is open, its scenes can be loaded by name.
class Bundle final : public AssetSource {
public:
    class Opening;

    /// Opens a file of the storage folder, or returns the bundle that is already open from it. Empty when the file is
    /// missing; empty and logged when it is no bundle or lies outside storage.
    static std::shared_ptr<Bundle> openFile(const std::string& path);
    /// Empty and logged when the bytes are no bundle.
    static std::shared_ptr<Bundle> openBytes(std::string name, std::string bytes);
    /// A file of the storage folder that stands for something else, such as the address that the download cache kept
    /// it for: it is named so, and not counted as stored. Read as its entries are, like `openFile`.
    static std::shared_ptr<Bundle> openKept(std::string name, std::string_view relative);
    /// Opens a file of the storage folder as `openFile` does, but reads the archive's directory and the bundle's index
    /// on another thread, since for a large bundle that takes longer than a frame lasts.
    static Opening openFileInBackground(std::string path);

    ~Bundle() override;

    /// What was made from it lives on.
    void close();
    /// The path of its file, or the address that it came from.
    const std::string& name() const { return name_; }
    /// Whether it was opened from a file of the storage folder.
    bool isStored() const { return isStored_; }
    /// One of the templates that it names; empty when there is none.
    Template findTemplate(std::string_view name);
    /// The template that stands for the whole bundle; empty when it has none.
    Template mainTemplate() { return findTemplate(mainName_); }

    std::optional<std::string> read(const std::string& path) override;
    bool holds(const std::string& path) override;
    /// Reads only the file's head here, and checks its size against its kind's limit.
    std::shared_ptr<const LazyFile> readLater(const std::string& path) override;
    const List<std::string>& scenePaths() override { return scenePaths_; }

private:
    Bundle() = default;

    /// Opens the archive of a file of storage, on any thread; empty when the file is missing. Asks the storage for
    /// its place on the disk, or its bytes, at once.
    static std::function<platform::Archive()> storedArchive(std::string_view relative);
    /// Reads what `openArchive` gives, on any thread; it is called once. Throws what it throws, and when it is no
    /// bundle.
    static std::shared_ptr<Bundle> readIndex(std::string name, const std::function<platform::Archive()>& openArchive);
    /// Empty and logged when what `openArchive` gives, or throws, is no bundle.
    static std::shared_ptr<Bundle> fromArchive(std::string name, const std::function<platform::Archive()>& openArchive);
    /// Empty when the file is missing.
    static std::shared_ptr<Bundle> fromStorage(std::string name, std::string_view relative);
    /// Counts a bundle that has been read among the open ones, in place of one of the same name.
    static std::shared_ptr<Bundle> add(std::shared_ptr<Bundle> bundle);
    static void logRefusal(std::string_view name, std::string_view reason);

    std::string name_;
    std::string mainName_;
    bool isStored_ = false;
    std::unique_ptr<platform::Archive> archive_;
    List<std::string> scenePaths_;
    Table<std::string> templatePaths_;
};

/// A stored bundle that is being opened on another thread. It must stay where it is while `finished` runs.
class Bundle::Opening {
public:
    /// Waits a frame at least, however quick the reading: a simulated clock finds it done only in the next frame.
    Routine finished();
    bool isDone() const { return !reading_ || reading_->isDone(); }
    /// Once it is done, and once only: what `openFile` would have given.
    std::shared_ptr<Bundle> take();
    const std::string& path() const { return path_; }

private:
    friend class Bundle;
    /// A bundle that has been read, or why it is none.
    using Outcome = std::variant<std::shared_ptr<Bundle>, std::string>;

    explicit Opening(std::string path) : path_(std::move(path)) {}

    std::string path_;
    std::shared_ptr<Bundle> known_; ///< When it needed no reading: one that was open already, or none.
    std::optional<InBackground<Outcome>> reading_;
};

} // namespace engine
