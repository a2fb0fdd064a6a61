#include "console/windows_console.hpp"

#include <gtest/gtest.h>

#include <string>

namespace hoshikaze {
namespace {

struct PrefixCase {
  std::string bytes;
  std::size_t whole;
};

TEST(WholeUtf8PrefixTest, HoldsBackOnlyAnUnfinishedCharacter) {
  const PrefixCase rows[] = {
      {"", 0},
      {"abc", 3},
      {"a\xe5\x85\xa8", 4},
      {"a\xe5\x85", 1},
      {"a\xe5", 1},
      {"\xe5", 0},
      {"\xf0\x9f\x98", 0},
      {"a\xf0\x9f\x98\x80", 5},
      {"a\xc2", 1},
      {"a\x80", 2},              // a stray continuation byte goes out, to be replaced
      {"a\x80\x80\x80\x80", 5},  // more than any character holds
      {"a\xe5"
       "b",
       3},  // broken, not unfinished
  };
  for (const PrefixCase& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.bytes));
    EXPECT_EQ(whole_utf8_prefix(row.bytes), row.whole);
  }
}

}  // namespace
}  // namespace hoshikaze
