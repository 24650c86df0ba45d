# Most of a small source's compiling time goes into the standard headers, so they are precompiled. None that lessons
# may not use is among them.
set(STANDARD_HEADERS
    algorithm array cmath concepts coroutine cstdint deque functional limits map memory numbers numeric optional ranges
    set span stdexcept string string_view tuple type_traits typeindex unordered_map utility variant vector)

# CMake's own precompiled headers record the build folder, which would keep checkouts from sharing the compiler cache.
# These start from a system header instead of a file of ours, and so come out the same in every checkout.
find_file(PRECOMPILE_FROM errno.h REQUIRED)

# precompile(<name> OPTIONS <option>... HEADERS <header>... FOR <target>...)
function(precompile name)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "OPTIONS;HEADERS;FOR")
    set(output "${PROJECT_BINARY_DIR}/${name}.pch")

    string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}")
    get_directory_property(options COMPILE_OPTIONS)
    get_directory_property(definitions COMPILE_DEFINITIONS)
    list(TRANSFORM definitions PREPEND -D)
    list(TRANSFORM arg_HEADERS PREPEND --include=)
    add_custom_command(OUTPUT "${output}"
        COMMAND "${CMAKE_CXX_COMPILER}" ${flags} ${options} ${definitions} ${arg_OPTIONS}
                -std=c++${CMAKE_CXX_STANDARD} -w -Xclang -fno-pch-timestamp -fpch-instantiate-templates ${arg_HEADERS}
                -x c++-header "${PRECOMPILE_FROM}" -MD -MF "${output}.d" -o "${output}"
        DEPENDS "${CMAKE_CXX_COMPILER}"
        DEPFILE "${output}.d"
        COMMENT "Precompiling ${name} headers"
        VERBATIM)
    add_custom_target(precompile-${name} DEPENDS "${output}")

    foreach(target IN LISTS arg_FOR)
        target_compile_options(${target} PRIVATE "SHELL:-include-pch \"${output}\"")
        add_dependencies(${target} precompile-${name})
        get_target_property(sources ${target} SOURCES)
        set_property(SOURCE ${sources} APPEND PROPERTY OBJECT_DEPENDS "${output}")
    endforeach()
endfunction()
