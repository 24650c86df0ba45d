#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A file of media whose bytes are read when they are first needed, on whichever thread needs them first, and kept
/// from then on: a picture of a bundle is unpacked where it is decoded, not where a scene names it. A look aside at
/// them is read again and not kept.
class LazyFile {
public:
    /// Whole already.
    explicit LazyFile(std::string bytes) : bytes_(std::move(bytes)) {}
    /// Its first bytes, and a way to read all of it, which may throw.
    LazyFile(std::string head, std::function<std::string()> read) : head_(std::move(head)), read_(std::move(read)) {}

    /// Enough for a header: all of it, or the first bytes.
    std::string_view head() const { return read_ ? std::string_view(head_) : std::string_view(*bytes_); }
    /// Whether `head` is all of it.
    bool isWholeInHead() const { return !read_; }
    /// What it holds now: its head, and all of it once that has been read.
    std::size_t heldBytes() const {
        const std::lock_guard turn(turn_);
        return head_.size() + (bytes_ ? bytes_->size() : 0);
    }
    /// All of it for the caller alone, read again unless it is held already, and not kept: for a look over the whole
    /// file long before it is needed. Throws what reading throws.
    std::string readAside() const {
        {
            const std::lock_guard turn(turn_);
            if (bytes_) {
                return *bytes_;
            }
            if (failure_) {
                std::rethrow_exception(failure_);
            }
        }
        return read_();
    }
    /// The first call reads it. Throws what reading threw, at this call and every later one.
    const std::string& whole() const {
        const std::lock_guard turn(turn_);
        if (!bytes_ && !failure_) {
            try {
                bytes_ = read_();
            } catch (...) {
                failure_ = std::current_exception();
            }
        }
        if (failure_) {
            std::rethrow_exception(failure_);
        }
        return *bytes_;
    }

private:
    std::string head_;
    std::function<std::string()> read_;
    mutable std::mutex turn_;
    mutable std::optional<std::string> bytes_;
    mutable std::exception_ptr failure_;
};

} // namespace engine
