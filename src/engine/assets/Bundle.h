#pragma once

#include "engine/assets/AssetSource.h"

#include <functional>

namespace platform {
class Archive;
}

namespace engine {

/// A zip of scenes, templates and media. It holds no code. While it is open, its scenes can be loaded by name.
class Bundle final : public AssetSource {
public:
    /// Opens a file of the storage folder, or returns the bundle that is already open from it. Empty when the file is
    /// missing; empty and logged when it is no bundle or lies outside storage.
    static std::shared_ptr<Bundle> openFile(const std::string& path);
    /// Empty and logged when the bytes are no bundle.
    static std::shared_ptr<Bundle> openBytes(std::string name, std::string bytes);
    /// A file of the storage folder that stands for something else, such as the address that the download cache kept
    /// it for: it is named so, and not counted as stored. Read as its entries are, like `openFile`.
    static std::shared_ptr<Bundle> openKept(std::string name, std::string_view relative);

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
    const List<std::string>& scenePaths() override { return scenePaths_; }

private:
    Bundle() = default;

    /// Empty and logged when what `openArchive` gives, or throws, is no bundle.
    static std::shared_ptr<Bundle> fromArchive(std::string name, const std::function<platform::Archive()>& openArchive);
    /// Empty when the file is missing.
    static std::shared_ptr<Bundle> fromStorage(std::string name, std::string_view relative);

    std::string name_;
    std::string mainName_;
    bool isStored_ = false;
    std::unique_ptr<platform::Archive> archive_;
    List<std::string> scenePaths_;
    Table<std::string> templatePaths_;
};

} // namespace engine
