// The block form of a byte set against the set itself: every byte value at
// every place of a block, among neighbours of every kind, and the block scan
// against a byte-wise scan from every start.
#include "text/byte_set.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "text/byte_block.hpp"
#include "text/char_class.hpp"
#include "text/white_space.hpp"

namespace hoshikaze {
namespace {

constexpr ByteSet digits = bytes_of_classes(class_set({CharClass::Digit}));
constexpr ByteSet letters = bytes_of_classes(class_set({CharClass::Letter}));
constexpr ByteSet operators = bytes_of_classes(class_set({CharClass::Operator}));
constexpr ByteSet argument_chars =
    bytes_of_classes(class_set({CharClass::Digit, CharClass::Point, CharClass::Operator}));
// Runs at both ends of what the block tests take, and single bytes between.
constexpr ByteSet edges = byte_set([](unsigned char byte) {
  return byte <= 0x03 && byte != 0 ? true : byte >= 0x7C && byte <= 0x7E ? true : byte == 0x40;
});

// A pseudo-random byte, the same on every run.
unsigned char noise(std::uint32_t& state) {
  state = state * 1664525U + 1013904223U;
  return static_cast<unsigned char>(state >> 24);
}

template <const ByteSet& set>
void expect_block_form_agrees(const char* name) {
  SCOPED_TRACE(name);
  std::uint32_t state = 2009;
  for (unsigned byte = 0; byte < 256; ++byte) {
    for (int round = 0; round < 4; ++round) {
      char block[16];
      for (char& c : block)
        c = static_cast<char>(noise(state));
      for (std::size_t at = 0; at < 16; ++at) {
        const char saved = block[at];
        block[at] = static_cast<char>(byte);
        if (at < 8) {
          const std::uint64_t marked = block_members<set>(byte_block::load(block));
          ASSERT_EQ((marked >> (8 * at + 7) & 1U) != 0, set.has(block[at])) << byte << " at " << at;
          ASSERT_EQ(marked & ~byte_block::high_bits, 0U);
        }
#if defined(__SSE2__)
        const unsigned wide = byte_block::marks(block_members<set>(byte_block::load_wide(block)));
        ASSERT_EQ((wide >> at & 1U) != 0, set.has(block[at])) << byte << " at " << at;
#endif
        block[at] = saved;
      }
    }
  }
}

TEST(ByteSetTest, BlockFormAgreesWithTheSetForEveryByte) {
  expect_block_form_agrees<digits>("digits");
  expect_block_form_agrees<letters>("letters");
  expect_block_form_agrees<operators>("operators");
  expect_block_form_agrees<argument_chars>("argument characters");
  expect_block_form_agrees<white_space>("white space");
  expect_block_form_agrees<edges>("edges");
}

// Where a byte-wise scan goes on from what the block scan leaves.
template <const ByteSet& set>
std::size_t scanned_end(const std::string& text, std::size_t from) {
  std::size_t pos = byte_block::skip_unmarked_blocks(
      text.data(), from, text.size(), [](auto bytes) { return block_members<set>(bytes); });
  EXPECT_LE(pos, text.size());
  while (pos < text.size() && !set.has(text[pos]))
    ++pos;
  return pos;
}

TEST(ByteSetTest, BlockScanFindsTheFirstMemberFromEveryStart) {
  // Texts of non-members with one member, or none, at every place.
  for (std::size_t length = 0; length <= 40; ++length) {
    for (std::size_t member = 0; member <= length; ++member) {
      std::string text(length, 'x');
      if (member < length)
        text[member] = ' ';
      for (std::size_t from = 0; from <= length; ++from) {
        SCOPED_TRACE(testing::Message() << length << " " << member << " " << from);
        const std::size_t expected = from <= member ? member : length;
        EXPECT_EQ(scanned_end<white_space>(text, from), expected);
      }
    }
  }
}

}  // namespace
}  // namespace hoshikaze
