// Sets the x87 unit to its 64-bit significand, with the instructions that read
// and load its control word, on every x86 target where long double is the x87
// format (Linux and MinGW alike).
#include "arith/extended_precision.hpp"

#include <cfloat>

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
#define HOSHIKAZE_X87 1
#else
#define HOSHIKAZE_X87 0
#endif

namespace hoshikaze {

std::uint16_t x87_control_word() {
#if HOSHIKAZE_X87
  std::uint16_t word = 0;
  __asm__ volatile("fnstcw %0" : "=m"(word));
  return word;
#else
  return 0;
#endif
}

void set_x87_control_word(std::uint16_t word) {
#if HOSHIKAZE_X87
  __asm__ volatile("fldcw %0" : : "m"(word) : "memory");
#else
  static_cast<void>(word);
#endif
}

void use_extended_precision() {
#if HOSHIKAZE_X87
  const auto word = static_cast<std::uint16_t>(x87_control_word() | x87_precision_64_bits);
  set_x87_control_word(word);
#endif
}

}  // namespace hoshikaze
