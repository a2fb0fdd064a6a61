// The expression check: length, usable bytes, operators in a row and the
// parenthesis balance, findings met from left to right, the first one decisive.
#include "check_expression.hpp"

#include <array>
#include <cstdint>
#include <cstring>

#include "console/text_output.hpp"
#include "limits.hpp"
#include "text/byte_block.hpp"
#include "text/byte_set.hpp"
#include "text/char_class.hpp"

namespace hoshikaze {
namespace {

// What the check needs to know of a byte, in one lookup a position.
struct ByteRole {
  bool usable;             // not Other, or one of "(", ")", ",", line feed
  std::uint8_t operation;  // 1 for class Operator, 0 otherwise
  std::int8_t change;      // to the balance: +1 for "(", -1 for ")"
};

constexpr std::array<ByteRole, 256> roles = [] {
  std::array<ByteRole, 256> table{};  // all unusable
  for (unsigned byte = 0; byte < 256; ++byte) {
    const CharClass k = char_class(static_cast<char>(byte));
    table[byte] = {k != CharClass::Other,
                   k == CharClass::Operator ? std::uint8_t{1} : std::uint8_t{0}, 0};
  }
  table[','].usable = table['\n'].usable = true;
  table['('] = {true, 0, 1};
  table[')'] = {true, 0, -1};
  return table;
}();

const ByteRole& role_of(char c) {
  return roles[static_cast<unsigned char>(c)];
}

// The same roles for eight (or sixteen) bytes at once. Plain: the usable
// bytes but the line end, which takes the byte-wise check.
constexpr ByteSet plain_set =
    byte_set([](unsigned char byte) { return roles[byte].usable && byte != '\n'; });
constexpr ByteSet operator_set = bytes_of_classes(class_set({CharClass::Operator}));
static_assert(block_form_agrees<plain_set>() && block_form_agrees<operator_set>());

template <typename Bytes>
constexpr Bytes plain_bytes(Bytes bytes) {
  return block_members<plain_set>(bytes);
}
template <typename Bytes>
constexpr Bytes operator_bytes(Bytes bytes) {
  return block_members<operator_set>(bytes);
}

// The number of bytes marked in `marks`, by one multiplication.
constexpr long marked_count(std::uint64_t marks) {
  return static_cast<long>(((marks >> 7) * byte_block::ones) >> 56);
}

// The number of bits set in a block's sixteen marks.
constexpr long bit_count(unsigned marks) {
  marks -= (marks >> 1) & 0x5555U;
  marks = (marks & 0x3333U) + ((marks >> 2) & 0x3333U);
  marks = (marks + (marks >> 4)) & 0x0F0FU;
  return static_cast<long>((marks + (marks >> 8)) & 0x1FU);
}
static_assert(bit_count(0xFFFFU) == 16 && bit_count(0x8001U) == 2 && bit_count(0) == 0);

// Checks whole blocks of sixteen or eight bytes from the start while none of
// them holds a finding, adding their parentheses to `balance`; returns where
// the byte-wise check is to go on. Looks at the byte after each block, as the
// byte-wise check does.
std::size_t check_clean_blocks(const char* text, std::size_t length, long& balance) {
  std::size_t i = 0;
#if defined(__SSE2__)
  for (constexpr std::size_t wide = 16; i + wide <= length; i += wide) {
    const byte_block::Wide bytes = byte_block::load_wide(text + i);
    const unsigned operators = byte_block::marks(operator_bytes(bytes));
    // An operator followed by one, inside the block or at its last byte.
    const unsigned in_a_row =
        (operators & (operators >> 1)) | ((operators >> 15) & role_of(text[i + wide]).operation);
    if (byte_block::marks(plain_bytes(bytes)) != 0xFFFFU || in_a_row != 0)
      return i;  // the byte-wise check finds out which, in order
    balance += bit_count(byte_block::marks(byte_block::equal(bytes, '('))) -
               bit_count(byte_block::marks(byte_block::equal(bytes, ')')));
  }
#endif
  if constexpr (byte_block::available) {
    for (constexpr std::size_t block = 8; i + block <= length; i += block) {
      const std::uint64_t bytes = byte_block::load(text + i);
      const std::uint64_t operators = operator_bytes(bytes);
      const std::uint64_t in_a_row =
          (operators & (operators >> 8)) | ((operators >> 63) & role_of(text[i + block]).operation);
      if (plain_bytes(bytes) != byte_block::high_bits || in_a_row != 0)
        break;
      balance +=
          marked_count(byte_block::equal(bytes, '(')) - marked_count(byte_block::equal(bytes, ')'));
    }
  }
  return i;
}

}  // namespace

int check_expression(char* text, std::size_t length) {
  if (length > max_text_length)
    return 1;  // refused without a message of its own

  long balance = 0;
  for (std::size_t i = check_clean_blocks(text, length, balance); i < length; ++i) {
    const char c = text[i];
    const ByteRole& role = role_of(c);
    if (!role.usable) {
      // The whole character that begins here, never half of one.
      write_refused_character({&text[i], length - i});
      return 1;
    }
    // Looks one byte ahead, at a byte whose own character test is still to come;
    // after the last position that is the terminating NUL, unusable. Both
    // bytes are tested at every position (a bitwise "and"), so that only a
    // finding branches.
    if ((role.operation & role_of(text[i + 1]).operation) != 0) {
      write_text(TextId::operators_in_a_row);
      return 1;
    }
    balance += role.change;
  }

  if (balance < 0) {
    write_text(TextId::surplus_closing);
    return 1;
  }
  if (balance > 0) {
    const auto missing = static_cast<std::size_t>(balance);
    if (length + missing > max_text_length) {
      write_text(TextId::too_long);
      return 1;
    }
    std::memset(text + length, ')', missing);
    text[length + missing] = '\0';
    write_text(TextId::completion_notice);
  }
  return 0;
}

}  // namespace hoshikaze
