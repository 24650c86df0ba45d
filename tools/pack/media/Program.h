#pragma once

#include "pack/data/Text.h"
#include "platform/Files.h"

#include <functional>

namespace pack {

/// Runs another program, with no shell between, in the service of one result file.
class Program {
public:
    /// Where the program is to write its result, or to find a file given to it.
    std::string pathOf(const std::string& fileName) const { return folder_.path() + "/" + fileName; }
    void give(const std::string& fileName, std::string_view content) const;
    platform::Bytes result(const std::string& fileName) const;

    /// `nextInput` gives the program's standard input piece by piece, and nothing at its end.
    /// Throws `Error`, with what the program said, when it cannot be started or fails.
    void run(Texts arguments, const std::function<platform::Bytes()>& nextInput = {}) const;

private:
    platform::TemporaryFolder folder_;
};

} // namespace pack
