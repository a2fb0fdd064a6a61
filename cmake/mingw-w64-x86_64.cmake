# Cross-compiles hoshikaze for 64-bit Windows with Debian's MinGW-w64 GCC, as
# one self-contained hoshikaze.exe, and runs the built programs (the tests
# among them) through Wine. Used by the "windows" preset.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The -posix compilers by name: where both thread models are installed, the
# unsuffixed names are the win32 model, whose libstdc++ lacks std::thread and
# std::mutex.
set(mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# No runtime DLLs to ship: libgcc, libstdc++ and winpthread go into the .exe.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# add_test and gtest_discover_tests put this in front of the programs they run.
# Debian puts wine on PATH (not wine64); it starts 64-bit programs as such.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
