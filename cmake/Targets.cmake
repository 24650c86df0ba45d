# find_sources(<result> <folder>...) lists the sources below the folders, and notices when files come or go.
function(find_sources result)
    list(TRANSFORM ARGN REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/\\1/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_module(<name> STATIC|WHOLE OPTIMIZE <level> FOLDERS <folder>... [EXCLUDE <regex>])
#
# A library of every source below the folders but main.cpp. Components register themselves from static initialisers
# that nothing refers to, so their libraries are WHOLE: linking <name>_whole brings in every object file.
function(add_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "STATIC;WHOLE" "OPTIMIZE;EXCLUDE" "FOLDERS")
    find_sources(sources ${arg_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${arg_EXCLUDE}")
    endif()
    if(NOT sources)
        set(sources "${PROJECT_BINARY_DIR}/Empty-${name}.cpp")
        file(CONFIGURE OUTPUT "${sources}" CONTENT "")
    endif()

    if(arg_WHOLE)
        add_library(${name} OBJECT ${sources})
        add_library(${name}_whole INTERFACE)
        target_link_libraries(${name}_whole INTERFACE ${name} "$<TARGET_OBJECTS:${name}>")
    else()
        add_library(${name} STATIC ${sources})
    endif()
    optimize(${name} ${arg_OPTIMIZE})
endfunction()

# add_loadable(<name> <source> <library>) makes bin/lib<name>.so, which a program opens while it runs.
function(add_loadable name source library)
    add_library(${name} MODULE ${source})
    set_target_properties(${name} PROPERTIES
        LIBRARY_OUTPUT_DIRECTORY "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}" CXX_VISIBILITY_PRESET hidden)
    target_include_directories(${name} PRIVATE src)
    target_link_libraries(${name} PRIVATE ${library})
    optimize(${name} 2)
endfunction()

# add_program(<name> SOURCES <file>... LINK <library>...) makes bin/<name>, if it has any sources.
function(add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
    if(arg_SOURCES)
        file(GLOB sources CONFIGURE_DEPENDS ${arg_SOURCES})
    endif()
    if(sources)
        add_executable(${name} ${sources})
        target_link_libraries(${name} PRIVATE ${arg_LINK})
        optimize(${name} 0)
    endif()
endfunction()

# Each target is optimised as far as its running time repays the compiling time.
function(optimize target level)
    target_compile_options(${target} PRIVATE -O${level})
endfunction()
