/*
 * Gives out paths fixed at compile time by the macros SOURCE_FOLDER and BUILD_FOLDER.
 */
#include "project/Folders.h"

namespace project {

std::string sourceFolder() {
    return SOURCE_FOLDER;
}

std::string buildFolder() {
    return BUILD_FOLDER;
}

std::string contentFolder() {
    return buildFolder() + "/content";
}

} // namespace project
