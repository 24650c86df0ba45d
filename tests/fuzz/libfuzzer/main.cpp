// libFuzzer's entry points. It leaves arguments that begin with two dashes to the program:
//   fuzzer --target=NAME [--seed-into=FOLDER] [libFuzzer's own arguments]

#include "fuzz/Targets.h"
#include "fuzz/libfuzzer/mutation.h"
#include "fuzz/libfuzzer/seeds.h"
#include "platform/Files.h"

#include <iostream>
#include <span>

namespace fuzz {
namespace {

// Joins a target with its first inputs and its way of changing them.
struct Fuzzer {
    const Target& target;
    Seeds (*seeds)();
    std::string (*mutate)(const std::string& input, Dice& dice);
};

// The indices follow the order of kTargets, so both lists must change together.
constexpr Fuzzer kFuzzers[] = {{kTargets[0], bundleSeeds, mutateBundle},
                               {kTargets[1], sceneSeeds, mutateScene},
                               {kTargets[2], quizSeeds, mutateDocument},
                               {kTargets[3], textSeeds, mutateText},
                               {kTargets[4], videoSeeds, mutateVideo}};

// Set by LLVMFuzzerInitialize, which libFuzzer calls before the other two entry points.
const Fuzzer* chosen = nullptr;

// Gives what follows the prefix in the first argument that has it.
std::string optionIn(std::span<char*> arguments, std::string_view prefix) {
    const auto found = std::ranges::find_if(arguments, [&](std::string_view one) { return one.starts_with(prefix); });
    return found != arguments.end() ? *found + prefix.size() : "";
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** values) {
    const std::span arguments(*values, static_cast<std::size_t>(*count));
    chosen = std::ranges::find(kFuzzers, optionIn(arguments, "--target="), [](auto& one) { return one.target.name; });
    if (chosen == std::end(kFuzzers)) {
        std::cerr << "Give --target=bundle, scene, quiz, text or video.\n";
        std::exit(2);
    }
    // Returning 0 afterwards lets libFuzzer go on, so the folder can serve as its corpus in the
    // same run.
    if (const std::string folder = optionIn(arguments, "--seed-into="); !folder.empty()) {
        for (int number = 0; const std::string& seed : chosen->seeds()) {
            platform::openFolder(folder)->write("seed-" + std::to_string(++number), seed);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    // The returned errors are dropped, since input may well be refused. Only a crash, a sanitizer
    // report or a time-out stops the fuzzer.
    chosen->target.run({data, size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    Dice dice(seed);
    // copy cuts a result that is longer than maxSize and returns the length kept.
    return chosen->mutate({data, size}, dice).copy(data, maxSize);
}

} // namespace fuzz
