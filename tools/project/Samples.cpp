/*
 * Reads the lists in the content folder afresh on each call and keeps nothing between calls.
 */
#include "project/Samples.h"

#include "project/Folders.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace project {

std::vector<Sample> samples() {
    std::vector<Sample> found;
    // A list that cannot be opened ends the loop at once, so the result is empty and not an error.
    std::ifstream list(contentFolder() + "/samples.tsv");
    for (std::string line; std::getline(list, line);) {
        Sample sample;
        // Blank and one-word lines are skipped. The controller is read apart because it may be
        // absent: "callGame 12" still gives a sample, with an empty controller.
        if (std::istringstream fields(line); fields >> sample.operation >> sample.id) {
            fields >> sample.controller;
            found.push_back(std::move(sample));
        }
    }
    return found;
}

std::set<std::string, std::less<>> spokenClips() {
    std::set<std::string, std::less<>> names;
    std::ifstream list(contentFolder() + "/voices.txt");
    // Packed samples without their list of voices would let every lost voice pass unseen.
    if (!list && std::ifstream(contentFolder() + "/samples.tsv")) {
        throw std::runtime_error("the packed samples have no list of their voices: pack them again");
    }
    for (std::string name; std::getline(list, name);) {
        names.insert(name);
    }
    return names;
}

} // namespace project
