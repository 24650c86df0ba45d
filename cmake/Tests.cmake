# Each folder of tests/ becomes one program, bin/<folder>_tests.

add_module(test_support STATIC OPTIMIZE 0 FOLDERS tests/support)
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC player driver packer server GTest::gmock)

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/tests" tests/*.cpp)
list(FILTER test_sources EXCLUDE REGEX "^(fuzz/libfuzzer|host/manager)/")
list(TRANSFORM test_sources REPLACE "/.*" "" OUTPUT_VARIABLE test_folders)
list(REMOVE_DUPLICATES test_folders)
list(REMOVE_ITEM test_folders support)

set(test_programs "")
foreach(folder IN LISTS test_folders)
    set(sources ${test_sources})
    list(FILTER sources INCLUDE REGEX "^${folder}/")
    list(TRANSFORM sources PREPEND tests/)
    add_executable(${folder}_tests ${sources})
    target_include_directories(${folder}_tests PRIVATE tests)
    if(folder STREQUAL "platform")
        target_link_libraries(${folder}_tests PRIVATE platform svg server GTest::gmock_main)
    elseif(folder STREQUAL "sources")
        target_link_libraries(${folder}_tests PRIVATE folders GTest::gmock_main)
    else()
        target_link_libraries(${folder}_tests PRIVATE test_support GTest::gmock_main)
    endif()
    optimize(${folder}_tests 0)
    list(APPEND test_programs ${folder}_tests)
endforeach()
target_link_libraries(developer_tests PRIVATE PkgConfig::Sockets)
target_link_libraries(host_tests PRIVATE desktop)

# These tests stop a write to the disk at each of its system calls.
target_link_options(delivery_tests PRIVATE LINKER:--wrap=mkostemp,--wrap=write,--wrap=fchmod,--wrap=fsync,--wrap=rename)

if(FUZZ)
    add_program(fuzzer SOURCES tests/fuzz/Targets.cpp tests/fuzz/libfuzzer/*.cpp LINK driver nlohmann_json::nlohmann_json)
    target_include_directories(fuzzer PRIVATE tests)
    target_link_options(fuzzer PRIVATE -fsanitize=fuzzer)
    # Its own coverage would only mislead the search.
    target_compile_options(fuzzer PRIVATE -O1 -fno-sanitize=all)
endif()

precompile(tests OPTIONS -O0 -DGTEST_HAS_PTHREAD=1 HEADERS ${STANDARD_HEADERS} gmock/gmock.h
    FOR test_support ${test_programs})

configure_file(cmake/ListTests.cmake.in ListTests.cmake @ONLY)
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${PROJECT_BINARY_DIR}/ListTests.cmake")

add_test(NAME layers COMMAND "${CMAKE_COMMAND}" -P "${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake")
# A window manager of the desktop test's own, which frames windows late.
find_package(X11 REQUIRED)
add_program(late-frames SOURCES tests/host/manager/*.cpp LINK X11::X11)

add_test(NAME desktop COMMAND xvfb-run --auto-servernum "--server-args=-screen 0 1600x900x24 -noreset"
    "${PROJECT_SOURCE_DIR}/tests/host/desktop-test" "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
