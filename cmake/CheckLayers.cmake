# Third-party headers lie on the system's include path, where the compiler finds them for anyone. This script, run as a
# test, holds every #include to the layering instead.
cmake_minimum_required(VERSION 3.25)
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH root)

set(lesson_code "(core|delivery|effects|templates|vocabulary|minigames|lessons|phonics|grade)/")
set(machine "SDL|curl/|libav|libsw|sndfile|zip\\.h|spdlog/|libwebsockets|pocketsphinx|sphinxbase")
set(outside_world "(chrono|ctime|random|fstream|filesystem|thread|future|unistd\\.h)>|sys/")
set(tools "(pack|playtest|server|project)/|yaml-cpp/|httplib|CLI/")

file(GLOB_RECURSE files RELATIVE "${root}" "${root}/src/*.h" "${root}/src/*.cpp" "${root}/tools/*.h" "${root}/tools/*.cpp")

# forbid(<reason> IN <path regex> [EXCEPT <path regex>] HEADERS <header regex>)
function(forbid reason)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "IN;EXCEPT;HEADERS" "")
    list(FILTER files INCLUDE REGEX "^(${arg_IN})")
    if(arg_EXCEPT)
        list(FILTER files EXCLUDE REGEX "^(${arg_EXCEPT})")
    endif()
    foreach(file IN LISTS files)
        file(STRINGS "${root}/${file}" lines REGEX "^ *# *include *[<\"](${arg_HEADERS})")
        foreach(line IN LISTS lines)
            message(SEND_ERROR "${file}: ${line}: ${reason}")
        endforeach()
    endforeach()
endfunction()

forbid("only the platform layer sees the machine's libraries"
    IN "src/|tools/" EXCEPT "src/platform/" HEADERS "${machine}")
forbid("the platform layer stands on nothing of ours" IN "src/platform/" HEADERS "engine/|host/|${lesson_code}")
forbid("the engine knows no lesson and no host" IN "src/engine/" HEADERS "host/|${lesson_code}")
forbid("lessons reach clocks, chance, files and the network through the engine"
    IN "src/${lesson_code}" HEADERS "platform/|host/|box2d/|${outside_world}")
forbid("the player does not depend on the tools" IN "src/" EXCEPT "src/host/desktop/" HEADERS "${tools}")
forbid("JSON stays out of lesson headers, which it would slow down"
    IN "src/${lesson_code}.*\\.h$" HEADERS "nlohmann/json\\.hpp")
