# Cross-compiles hoshikaze for aarch64 Linux with Debian's GCC cross compiler
# (g++-aarch64-linux-gnu, with the arm64 glibc under /usr/aarch64-linux-gnu),
# and runs the built programs (the tests among them) through qemu-user. Used
# by the "arm64" preset.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(aarch64_triplet aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${aarch64_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${aarch64_triplet}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${aarch64_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libedit is loaded at run time by its soname; only the build machine's
# headers are needed to build with line editing.
set(HOSHIKAZE_LIBEDIT_TARGET_SONAME libedit.so.2 CACHE STRING "")

# add_test and gtest_discover_tests put this in front of the programs they run.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/${aarch64_triplet})
