/*
 * Puts a path check in front of the platform's file service. Each function that takes a caller's
 * path for file work sends it through relativePath() first, and a refused path ends there without
 * touching a file. Errors thrown while writing are caught here, logged and turned into false or
 * null.
 */
#include "engine/net/storage.h"

#include "engine/World.h"
#include "engine/base/Log.h"
#include "platform/Error.h"
#include "platform/Services.h"

namespace engine::storage {
namespace {

platform::Files& files() {
    return *World::current().services().storage;
}

} // namespace

const std::string& folder() {
    return World::current().settings().storageFolder;
}

std::string pathOf(std::string_view relative) {
    return concat(folder(), "/", relative);
}

std::optional<std::string> relativePath(std::string_view path) {
    // The prefix ends in a slash, so a folder that merely starts alike is not mistaken for this
    // one. With "/data" as the folder, "/data/a.txt" becomes "a.txt", while "/database/a.txt" is
    // not cut.
    const std::string prefix = pathOf("");
    auto relative = platform::confinedPath(path.starts_with(prefix) ? path.substr(prefix.size()) : path);
    if (!relative) {
        logError("refused \"", path, "\", which is not a file inside the storage folder");
    }
    return relative;
}

bool exists(std::string_view path) {
    const auto relative = relativePath(path);
    return relative && files().exists(*relative);
}

std::optional<std::string> read(std::string_view path) {
    const auto relative = relativePath(path);
    return relative ? files().read(*relative) : std::nullopt;
}

bool write(std::string_view path, std::string_view content) {
    const auto relative = relativePath(path);
    if (!relative) {
        return false;
    }
    try {
        files().write(*relative, content);
        return true;
    } catch (const platform::Error& failure) {
        logWarning(failure.what());
        return false;
    }
}

std::unique_ptr<platform::FileWriter> startWriting(std::string_view path) {
    const auto relative = relativePath(path);
    if (!relative) {
        return nullptr;
    }
    try {
        // Null stands both for a refused path and for a file that cannot be begun, so callers must
        // test for it, as the download cache's Keeping does.
        return files().startWriting(*relative);
    } catch (const platform::Error& failure) {
        logWarning(failure.what());
        return nullptr;
    }
}

bool remove(std::string_view path) {
    const auto relative = relativePath(path);
    return relative && files().remove(*relative);
}

void removeBelow(std::string_view folder) {
    if (const auto relative = relativePath(folder)) {
        for (const std::string& file : files().list(*relative)) {
            // The listed names go straight back to the file service, without a second check or the
            // folder put in front.
            files().remove(file);
        }
    }
}

} // namespace engine::storage
