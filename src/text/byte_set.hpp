// Sets of byte values, built at compile time from a definition byte by byte
// (a character class, a list of bytes), and the block form of each set: the
// test of eight or sixteen bytes at once that the scans use, derived from the
// set itself as its runs of consecutive values, so it is never written twice.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "text/byte_block.hpp"

namespace hoshikaze {

// One flag a byte value.
struct ByteSet {
  std::array<bool, 256> members{};

  [[nodiscard]] constexpr bool has(char c) const { return members[static_cast<unsigned char>(c)]; }
};

// The set of the bytes for which `in_set(byte)` holds; `in_set` takes an unsigned char.
template <typename Predicate>
constexpr ByteSet byte_set(Predicate in_set) {
  ByteSet set;
  for (unsigned byte = 0; byte < 256; ++byte)
    set.members[byte] = in_set(static_cast<unsigned char>(byte));
  return set;
}

namespace detail {

struct ByteRun {
  unsigned first;
  unsigned last;
};

constexpr std::size_t run_count(const ByteSet& set) {
  std::size_t count = 0;
  for (unsigned byte = 0; byte < 256; ++byte)
    if (set.members[byte] && (byte == 0 || !set.members[byte - 1]))
      ++count;
  return count;
}

// The runs of consecutive members of `set`, in order.
template <const ByteSet& set>
inline constexpr auto runs_of = [] {
  std::array<ByteRun, run_count(set)> runs{};
  std::size_t next = 0;
  for (unsigned byte = 0; byte < 256; ++byte) {
    if (!set.members[byte])
      continue;
    if (byte == 0 || !set.members[byte - 1])
      runs[next].first = byte;
    runs[next].last = byte;
    if (byte == 255 || !set.members[byte + 1])
      ++next;
  }
  return runs;
}();

// The byte tests take values below 0x80, and the sixteen-byte range test
// values from 0x01 to 0x7E: every set in block form lies within those.
template <const ByteSet& set>
constexpr bool fits_block_tests() {
  for (unsigned byte = 0; byte < 256; ++byte) {
    if (set.members[byte] && (byte == 0 || byte >= 0x7F))
      return false;
  }
  return run_count(set) > 0;
}

template <unsigned first, unsigned last, typename Bytes>
constexpr Bytes run_marks(Bytes bytes) {
  if constexpr (first == last)
    return byte_block::equal(bytes, first);
  else
    return byte_block::within(bytes, first, last);
}

}  // namespace detail

// The members of `set` among eight bytes (a std::uint64_t: the high bit of each
// byte, nothing else) or sixteen (byte_block::Wide: 0xFF a byte), as
// `set.has` says for each byte alone. `set` must be a constant of static storage.
template <const ByteSet& set, typename Bytes>
constexpr Bytes block_members(Bytes bytes) {
  static_assert(detail::fits_block_tests<set>(), "a set of bytes from 0x01 to 0x7E, not empty");
  constexpr auto& runs = detail::runs_of<set>;
  return [&]<std::size_t... i>(std::index_sequence<i...>) {
    return (detail::run_marks<runs[i].first, runs[i].last>(bytes) | ...);
  }
  (std::make_index_sequence<runs.size()>{});
}

// Whether block_members<set> agrees with `set` for every byte value, alone in
// a block of eight whose other bytes are each of `neighbours`: for static_assert.
template <const ByteSet& set>
constexpr bool block_form_agrees() {
  constexpr std::uint64_t neighbours[] = {0, ~std::uint64_t{0}, 0x7F7F7F7F7F7F7F7F,
                                          0x8080808080808080};
  for (unsigned byte = 0; byte < 256; ++byte) {
    for (std::uint64_t around : neighbours) {
      const std::uint64_t bytes = (around & ~(std::uint64_t{0xFF} << 24)) | std::uint64_t{byte}
                                                                                << 24;
      const std::uint64_t marked = block_members<set>(bytes);
      if (((marked >> 31 & 1U) != 0) != set.members[byte] || (marked & ~byte_block::high_bits) != 0)
        return false;
    }
  }
  return true;
}

}  // namespace hoshikaze
