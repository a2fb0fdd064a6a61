// Eight bytes tested at once as one 64-bit word, for the scans that run over
// every byte of a text: a run's end is then found without a branch a byte.
// Plain integer arithmetic, so the same on every machine; no carry crosses a byte.
// Where the machine has SSE2 (every x86-64), sixteen bytes at once as `Wide`,
// with the same tests: a classification written once, as a template over the
// two, gives the same answer for every byte in either form.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace hoshikaze::byte_block {

// Each test leaves its answer for a byte in that byte's high bit.
inline constexpr std::uint64_t ones = 0x0101010101010101;
inline constexpr std::uint64_t high_bits = 0x8080808080808080;

// The bytes that equal `value` (below 0x80).
constexpr std::uint64_t equal(std::uint64_t bytes, std::uint64_t value) {
  const std::uint64_t difference = (bytes & ~high_bits) ^ (value * ones);
  // A difference of at most 0x7F reaches the high bit when 0x7F is added, unless it is 0.
  return ~((difference + 0x7F * ones) | difference) & ~bytes & high_bits;
}

// The bytes from `first` to `last` (both below 0x80).
constexpr std::uint64_t within(std::uint64_t bytes, std::uint64_t first, std::uint64_t last) {
  const std::uint64_t low = bytes & ~high_bits;
  const std::uint64_t from_first = (low + (0x80 - first) * ones) & high_bits;
  const std::uint64_t past_last = (low + (0x7F - last) * ones) & high_bits;
  return from_first & ~past_last & ~bytes;
}

// The eight bytes at `text`, the first in the lowest bits. Only on a
// little-endian machine, which `available` tells; the callers scan byte by
// byte elsewhere.
inline constexpr bool available = std::endian::native == std::endian::little;

inline std::uint64_t load(const char* text) {
  std::uint64_t bytes = 0;
  std::memcpy(&bytes, text, sizeof bytes);
  return bytes;
}

// The position, 0 to 7, of the first byte marked in `marks` (not 0).
inline int first_marked(std::uint64_t marks) {
  return std::countr_zero(marks) / 8;
}

#if defined(__SSE2__)
// Sixteen bytes; after a test each is 0xFF where the test holds and 0 elsewhere.
struct Wide {
  __m128i lanes;
};

inline Wide operator|(Wide a, Wide b) {
  return {_mm_or_si128(a.lanes, b.lanes)};
}
inline Wide operator&(Wide a, Wide b) {
  return {_mm_and_si128(a.lanes, b.lanes)};
}
inline Wide operator~(Wide a) {
  return {_mm_xor_si128(a.lanes, _mm_set1_epi8(-1))};
}

// The bytes that equal `value` (below 0x80).
inline Wide equal(Wide bytes, std::uint64_t value) {
  return {_mm_cmpeq_epi8(bytes.lanes, _mm_set1_epi8(static_cast<char>(value)))};
}

// The bytes from `first` to `last` (1 to 0x7E): compared as signed bytes, so
// those of 0x80 and above, negative, are never within.
inline Wide within(Wide bytes, std::uint64_t first, std::uint64_t last) {
  const __m128i above = _mm_cmpgt_epi8(bytes.lanes, _mm_set1_epi8(static_cast<char>(first - 1)));
  const __m128i below = _mm_cmplt_epi8(bytes.lanes, _mm_set1_epi8(static_cast<char>(last + 1)));
  return {_mm_and_si128(above, below)};
}

inline Wide load_wide(const char* text) {
  return {_mm_loadu_si128(reinterpret_cast<const __m128i*>(text))};
}

// One bit a byte, the first byte in bit 0.
inline unsigned marks(Wide tested) {
  return static_cast<unsigned>(_mm_movemask_epi8(tested.lanes));
}
#endif

// The position of the first byte from `pos` that `test` marks, where whole
// blocks of sixteen or eight bytes before `limit` find it; otherwise where the
// blocks ended. `test` is a classification written for both forms (a generic
// lambda over the bytes). A byte-wise scan from the result, with the same
// test, then finds the same byte.
template <typename Test>
std::size_t skip_unmarked_blocks(const char* text, std::size_t pos, std::size_t limit, Test test) {
#if defined(__SSE2__)
  for (constexpr std::size_t wide = 16; pos + wide <= limit; pos += wide) {
    const unsigned marked = marks(test(load_wide(text + pos)));
    if (marked != 0)
      return pos + static_cast<std::size_t>(std::countr_zero(marked));
  }
#endif
  if constexpr (available) {
    for (constexpr std::size_t block = 8; pos + block <= limit; pos += block) {
      const std::uint64_t marked = test(load(text + pos)) & high_bits;
      if (marked != 0)
        return pos + static_cast<std::size_t>(first_marked(marked));
    }
  }
  return pos;
}

}  // namespace hoshikaze::byte_block
