# The settings every target built from hoshikaze's own code takes (language
# standard, warnings, floating-point mode, sanitizers), given to each target by
# hoshikaze_build_settings() rather than to the directory, so that code built
# alongside (GoogleTest's sources for MinGW) keeps its own.
# hoshikaze_check_build_settings() fails the configuration when a target of the
# project was left without them.

# Warnings for the project's own targets.
add_library(hoshikaze_warnings INTERFACE)
target_compile_options(hoshikaze_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast
  -Wcast-qual -Wformat=2 -Wundef -Wnull-dereference -Wdouble-promotion
  -Wimplicit-fallthrough -Wmissing-declarations
  $<$<CXX_COMPILER_ID:GNU>:-Wduplicated-cond -Wduplicated-branches -Wlogical-op>
  $<$<BOOL:${HOSHIKAZE_WERROR}>:-Werror>)

# Every a*b+c rounded twice, never fused into one multiply-add: the exact
# product (Dekker's splitting) and the error bounds of the double-double and
# quick phases count on it. Neither compiler ensures it by itself: g++ fuses
# across statements by default in every C++ mode (-std=c++20 included), clang++
# within an expression, as soon as the target has FMA (-march=x86-64-v3, native).
add_library(hoshikaze_floating_point INTERFACE)
target_compile_options(hoshikaze_floating_point INTERFACE -ffp-contract=off)

# AddressSanitizer and UndefinedBehaviorSanitizer, for the sanitizer build and
# the fuzz targets. No float-divide-by-zero: IEEE division by zero is relied
# upon. float-cast-overflow (in clang's "undefined", not in g++'s) catches a
# double cast to an integer it does not fit.
set(hoshikaze_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer $<$<CXX_COMPILER_ID:GNU>:-fsanitize=float-cast-overflow>)

# Every target of a HOSHIKAZE_SANITIZE build compiled and linked with them.
add_library(hoshikaze_sanitizers INTERFACE)
if(HOSHIKAZE_SANITIZE)
  target_compile_options(hoshikaze_sanitizers INTERFACE ${hoshikaze_sanitize_flags})
  target_link_options(hoshikaze_sanitizers INTERFACE ${hoshikaze_sanitize_flags})
endif()

# Gives TARGET the project's settings: ISO C++20 without GNU extensions, and the
# interface targets above. Usage: hoshikaze_build_settings(TARGET)
function(hoshikaze_build_settings target)
  set_target_properties(${target} PROPERTIES
    CXX_STANDARD 20 CXX_STANDARD_REQUIRED ON CXX_EXTENSIONS OFF)
  target_link_libraries(${target} PRIVATE
    hoshikaze_warnings hoshikaze_floating_point hoshikaze_sanitizers)
  set_property(TARGET ${target} PROPERTY HOSHIKAZE_BUILD_SETTINGS ON)
endfunction()

# Fails when a target that compiles code in the project's tree (the directory
# DIR and those below it) did not get hoshikaze_build_settings().
function(hoshikaze_check_build_settings dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      get_target_property(settled ${target} HOSHIKAZE_BUILD_SETTINGS)
      if(NOT settled)
        message(FATAL_ERROR "${target} (in ${dir}) lacks hoshikaze_build_settings(${target})")
      endif()
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${subdirectory}" NORMALIZE inside)
    if(inside)  # not GoogleTest's own sources, built for MinGW
      hoshikaze_check_build_settings(${subdirectory})
    endif()
  endforeach()
endfunction()
