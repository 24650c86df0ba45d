/*
 * Gives a packer test its own content tree in a temporary folder. Tests write or remove sources,
 * pack, and read what appears below out/. Packing the same object again meets the output and cache
 * of the earlier run, which lets a test check what is redone.
 */
#pragma once

#include "pack/Packer.h"
#include "pack/data/Text.h"
#include "platform/Archive.h"
#include "platform/Files.h"

/// A content folder written by a test, with an output folder and a cache beside it.
class ContentFolder {
public:
    // The small loader template is written first, so a test can put its own at the same path.
    explicit ContentFolder(std::initializer_list<std::pair<std::string, std::string>> files) {
        write("theme/loader.yaml", "{params: {bundle: required, title: required}, nodes: [{name: L, tag: $bundle}]}");
        for (const auto& [path, text] : files) {
            write(path, text);
        }
    }

    std::string path() const { return folder_.path() + "/content"; }
    void write(const std::string& path, std::string_view text) { files_->write("content/" + path, text); }
    void remove(const std::string& path) { files_->remove("content/" + path); }

    pack::Report pack(const std::string& only = "") const {
        return pack::packContent({path(), folder_.path() + "/out", folder_.path() + "/cache", only});
    }
    // Packs anew on each call, so tests also use it as the step that makes the output.
    std::string errors() const { return pack::join(pack().errors, "\n"); }

    bool has(const std::string& path) const { return files_->exists("out/" + path); }
    std::string output(const std::string& path) const { return files_->read("out/" + path).value(); }
    platform::Archive bundle(const std::string& path) const {
        return platform::Archive(output("server/version16/Linux/" + path));
    }

private:
    // Declared before files_, which is opened on its path and is destroyed first.
    platform::TemporaryFolder folder_;
    std::unique_ptr<platform::Files> files_ = platform::openFolder(folder_.path());
};
