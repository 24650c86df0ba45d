#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// Stands in every call through which scene data could make the engine call itself without end, and throws before the
/// stack runs out, or before calls that each make several more have multiplied for too long.
class NestingLimit {
public:
    explicit NestingLimit(const char* what) {
        calls_ = depth_ == 0 ? 0 : calls_ + 1;
        if (depth_ >= kMaxDepth || calls_ > kMaxCalls || spent_) {
            // Callbacks catch the failure and go on, so without this each level would try the whole descent again.
            spent_ = true;
            throw std::runtime_error(std::string(what) + " nest too deeply");
        }
        ++depth_;
    }
    NestingLimit(const NestingLimit&) = delete;
    NestingLimit& operator=(const NestingLimit&) = delete;
    ~NestingLimit() { spent_ = --depth_ > 0 && spent_; }

private:
    static constexpr int kMaxDepth = 48;
    static constexpr int kMaxCalls = 200'000; ///< Within one outermost call.
    static inline int depth_ = 0;
    static inline int calls_ = 0;
    static inline bool spent_ = false;
};

} // namespace engine
