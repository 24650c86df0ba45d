# What ./measure runs: the table, and the two programs with a window that it compares.

add_module(bench_common STATIC OPTIMIZE 1 FOLDERS bench/common)
target_include_directories(bench_common PUBLIC bench)
target_link_libraries(bench_common PUBLIC player folders)

add_program(measured-bare SOURCES bench/bare/main.cpp)
target_include_directories(measured-bare PRIVATE bench)
target_link_libraries(measured-bare PRIVATE PkgConfig::Sdl)

add_program(measured-host SOURCES bench/host/main.cpp src/host/desktop/RealTimeLoop.cpp src/host/desktop/HomeButton.cpp LINK bench_common driver)

find_sources(table_sources bench/table)
add_program(measure SOURCES ${table_sources} LINK bench_common driver nlohmann_json::nlohmann_json)
add_dependencies(measure measured-bare measured-host)
