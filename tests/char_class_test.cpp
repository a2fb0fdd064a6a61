#include "text/char_class.hpp"

#include <gtest/gtest.h>

namespace hoshikaze {
namespace {

TEST(CharClassTest, EveryByteFallsIntoItsClass) {
  for (int byte = 0; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    CharClass expected = CharClass::Other;
    if (byte >= '0' && byte <= '9')
      expected = CharClass::Digit;
    if (byte == '.')
      expected = CharClass::Point;
    if ((byte >= 'a' && byte <= 'z') || byte == '_')
      expected = CharClass::Letter;
    if (byte == '+' || byte == '-' || byte == '*' || byte == '/' || byte == '^') {
      expected = CharClass::Operator;
    }
    EXPECT_EQ(char_class(c), expected) << "byte " << byte;
  }
}

TEST(CharClassTest, ValuesAreTheFixedNumbers) {
  EXPECT_EQ(static_cast<int>(CharClass::Other), 0);
  EXPECT_EQ(static_cast<int>(CharClass::Point), 1);
  EXPECT_EQ(static_cast<int>(CharClass::Letter), 2);
  EXPECT_EQ(static_cast<int>(CharClass::Operator), 3);
  EXPECT_EQ(static_cast<int>(CharClass::Digit), 4);
}

}  // namespace
}  // namespace hoshikaze
