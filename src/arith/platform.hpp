// What the arithmetic assumes of the platform, in one place: IEEE doubles, each
// operation rounded once (no wider registers); little-endian words; unsigned
// __int128; and whether long double is the x87 format, in which the
// extended-precision steps may run. A port starts here.
#pragma once

#include <bit>
#include <cfloat>
#include <limits>

namespace hoshikaze::platform {

static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<double>::digits == 53,
              "doubles must be IEEE binary64");
// 32-bit x86 without SSE2 computes doubles in x87 registers (FLT_EVAL_METHOD 2),
// rounding them twice; the build refuses it before this line is reached.
static_assert(FLT_EVAL_METHOD == 0, "each double operation must round to double at once");
static_assert(std::endian::native == std::endian::little,
              "the byte scans load eight text bytes as one little-endian word");
#if !defined(__SIZEOF_INT128__)
#error "unsigned __int128 is needed (the multi-precision and extended steps count on it)"
#endif

// long double is the x87 80-bit format, with its 64-bit significand (set at
// start-up by use_extended_precision).
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
inline constexpr bool long_double_is_x87 = true;
#else
inline constexpr bool long_double_is_x87 = false;
#endif

// Whether the extended-precision steps are formed in x87 long double.
// Elsewhere, or where the build asks for the portable form
// (HOSHIKAZE_PORTABLE_EXTENDED, to test it on x86-64), they are emulated in
// integers with the same results. (The maths' quick phases are in double
// arithmetic and the same everywhere.)
#if defined(HOSHIKAZE_PORTABLE_EXTENDED)
inline constexpr bool x87_extended = false;
#else
inline constexpr bool x87_extended = long_double_is_x87;
#endif

}  // namespace hoshikaze::platform
