// The table of texts: each row's UTF-8 says exactly what its Shift_JIS bytes
// say, and the writer puts out those bytes and nothing else.
#include "texts/texts.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "console/text_output.hpp"
#include "test_support.hpp"

#if __has_include(<iconv.h>)
#include <iconv.h>
#define HOSHIKAZE_HAVE_ICONV 1
#endif

namespace hoshikaze {
namespace {

using testing_support::captured_output;

#ifdef HOSHIKAZE_HAVE_ICONV
// iconv_open's answer when it has no such conversion is (iconv_t)-1.
bool opened(iconv_t converter) {
  return reinterpret_cast<std::intptr_t>(converter) != -1;
}

// `bytes` converted by `converter`; false when they are not valid in its source encoding.
bool convert(iconv_t converter, std::string_view bytes, std::string& converted) {
  std::string in(bytes);
  std::string out(4 * bytes.size() + 4, '\0');
  char* in_next = in.data();
  std::size_t in_left = in.size();
  char* out_next = out.data();
  std::size_t out_left = out.size();
  iconv(converter, nullptr, nullptr, nullptr, nullptr);  // a fresh start for each text
  if (iconv(converter, &in_next, &in_left, &out_next, &out_left) == static_cast<std::size_t>(-1))
    return false;
  out.resize(out.size() - out_left);
  converted = out;
  return in_left == 0;
}
#endif

TEST(TextsTest, EachUtf8TextIsItsShiftJisBytesConverted) {
#ifdef HOSHIKAZE_HAVE_ICONV
  iconv_t converter = iconv_open("UTF-8", "CP932");
  if (!opened(converter))
    GTEST_SKIP() << "the C library has no conversion from CP932";
  for (const Text& row : texts) {
    SCOPED_TRACE(std::string(row.utf8));
    std::string converted;
    EXPECT_TRUE(convert(converter, row.sjis, converted)) << "not valid code page 932";
    EXPECT_EQ(converted, row.utf8);
  }
  iconv_close(converter);
#else
  GTEST_SKIP() << "no iconv here";
#endif
}

TEST(TextsTest, WriterPutsOutTheBytesOfTheRow) {
  for (const Text& row : texts) {
    SCOPED_TRACE(std::string(row.utf8));
    EXPECT_EQ(captured_output([&] { write_text(row.id); }), row.sjis);
  }
}

TEST(TextsTest, DetailFollowsByteForByteWithALineEnd) {
  struct DetailCase {
    TextId id;
    std::string detail;
  };
  const DetailCase rows[] = {
      {TextId::unknown_function, "foo"},
      {TextId::unusable_character, std::string(1, '\0')},  // a NUL byte is written as one
      {TextId::unusable_character, "\x81"},                // half of a Shift_JIS pair, raw
      {TextId::unknown_function, ""},
  };
  for (const DetailCase& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.id));
    EXPECT_EQ(captured_output([&] { write_text_with_detail(row.id, row.detail); }),
              std::string(sjis_of(row.id)) + row.detail + "\n");
  }
}

}  // namespace
}  // namespace hoshikaze
