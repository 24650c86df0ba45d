# Runs before project(): picks clang-19 unless the caller named a compiler.
if(NOT CMAKE_CXX_COMPILER AND NOT CMAKE_TOOLCHAIN_FILE AND "$ENV{CXX}" STREQUAL "")
    find_program(PREFERRED_COMPILER clang++-19)
    if(PREFERRED_COMPILER)
        set(CMAKE_CXX_COMPILER "${PREFERRED_COMPILER}")
    endif()
endif()
