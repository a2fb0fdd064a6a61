#include "text/byte_block.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <utility>

namespace hoshikaze::byte_block {
namespace {

// Every byte value, in order, for tests that load eight or sixteen at a time.
constexpr std::array<char, 256> all_bytes = [] {
  std::array<char, 256> bytes{};
  for (unsigned i = 0; i < 256; ++i)
    bytes[i] = static_cast<char>(i);
  return bytes;
}();

// The ranges and values the scans test.
constexpr std::pair<std::uint64_t, std::uint64_t> ranges[] = {
    {0x09, 0x0D}, {0x28, 0x39}, {0x2A, 0x2F}, {0x2A, 0x39}, {0x5E, 0x7A}, {0x01, 0x7E}};
constexpr std::uint64_t values[] = {0x00, ' ', '(', ')', ',', '.', '^', 0x60, 0x7F};

// Whether an eight-byte test marks byte `at`.
bool marked(std::uint64_t tested, std::size_t at) {
  return ((tested >> (8 * at + 7)) & 1U) != 0;
}

TEST(ByteBlockTest, EightBytesTestEveryByteAsTheDefinitionSays) {
  for (std::size_t offset = 0; offset < all_bytes.size(); offset += 8) {
    const std::uint64_t bytes = load(all_bytes.data() + offset);
    for (std::size_t at = 0; at < 8; ++at) {
      const auto byte = static_cast<unsigned>(offset + at);
      for (const auto& [first, last] : ranges)
        EXPECT_EQ(marked(within(bytes, first, last), at), byte >= first && byte <= last) << byte;
      for (std::uint64_t value : values)
        EXPECT_EQ(marked(equal(bytes, value), at), byte == value) << byte;
    }
  }
}

#if defined(__SSE2__)
TEST(ByteBlockTest, SixteenBytesTestEveryByteAsTheDefinitionSays) {
  for (std::size_t offset = 0; offset < all_bytes.size(); offset += 16) {
    const Wide bytes = load_wide(all_bytes.data() + offset);
    for (std::size_t at = 0; at < 16; ++at) {
      const auto byte = static_cast<unsigned>(offset + at);
      for (const auto& [first, last] : ranges) {
        EXPECT_EQ(((marks(within(bytes, first, last)) >> at) & 1U) != 0,
                  byte >= first && byte <= last)
            << byte;
      }
      for (std::uint64_t value : values)
        EXPECT_EQ(((marks(equal(bytes, value)) >> at) & 1U) != 0, byte == value) << byte;
      // The combinations the classifications are made of.
      const unsigned some =
          marks((within(bytes, 0x28, 0x39) & ~equal(bytes, ',')) | equal(bytes, '^'));
      EXPECT_EQ(((some >> at) & 1U) != 0,
                (byte >= 0x28 && byte <= 0x39 && byte != ',') || byte == '^')
          << byte;
    }
  }
}
#endif

}  // namespace
}  // namespace hoshikaze::byte_block
