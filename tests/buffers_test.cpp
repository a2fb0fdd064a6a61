// The work-buffer helpers, where the block tricks live: copy_to_work_buffer's
// 16-byte copy of short texts and work_text_length's 16-byte search for the
// NUL, at the lengths around a block and at the longest text.
#include "buffers.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace hoshikaze {
namespace {

constexpr std::size_t lengths[] = {0, 1, 15, 16, 17, 31, 32, 33, 999};

// A text of `length` bytes, none of them NUL, different at every place.
std::string text_of(std::size_t length) {
  std::string text(length, '\0');
  for (std::size_t i = 0; i < length; ++i)
    text[i] = static_cast<char>('A' + i % 26);
  return text;
}

TEST(BuffersTest, WorkTextLengthFindsTheNulWhateverFollowsIt) {
  for (std::size_t length : lengths) {
    SCOPED_TRACE(length);
    // A buffer of its own on the heap, exactly `buffer_size` bytes, so that the
    // sanitizer build sees any read past its end.
    std::vector<char> buffer(buffer_size, 'x');
    std::memcpy(buffer.data(), text_of(length).data(), length);
    buffer[length] = '\0';
    EXPECT_EQ(work_text_length(buffer.data()), length);
    // Another NUL after the first changes nothing.
    if (length + 1 < buffer_size) {
      buffer[length + 1] = '\0';
      EXPECT_EQ(work_text_length(buffer.data()), length);
    }
  }
}

TEST(BuffersTest, CopyToWorkBufferWritesTheTextAndItsNul) {
  for (std::size_t length : lengths) {
    // The room the source has: only the text, its NUL, or a block and more.
    for (std::size_t extra : {std::size_t{0}, std::size_t{1}, std::size_t{16}}) {
      SCOPED_TRACE(testing::Message() << length << " bytes, " << extra << " to spare");
      const std::string text = text_of(length);
      // Exactly the room declared, on the heap, where the sanitizer build sees
      // a read past it (one byte at least, so that there is a source at all).
      const std::size_t room = length + extra;
      std::vector<char> from(room == 0 ? 1 : room, '#');
      std::copy(text.begin(), text.end(), from.begin());
      std::vector<char> to(buffer_size, '*');
      copy_to_work_buffer(to.data(), from.data(), length, room);
      EXPECT_EQ(std::string(to.data(), length), text);
      EXPECT_EQ(to[length], '\0');
      EXPECT_EQ(work_text_length(to.data()), length);
    }
  }
}

// Copies within `expression` itself, as the reduction makes them: from a run
// near the buffer's end, where a block would reach past it.
TEST(BuffersTest, CopyFromTheEndOfABuffer) {
  std::vector<char> source(buffer_size, '9');
  source[buffer_size - 1] = '\0';
  for (std::size_t length : {std::size_t{1}, std::size_t{15}, std::size_t{16}}) {
    SCOPED_TRACE(length);
    const std::size_t start = buffer_size - 1 - length;
    std::vector<char> to(buffer_size, '*');
    copy_to_work_buffer(to.data(), source.data() + start, length, buffer_size - start);
    EXPECT_EQ(std::string(to.data()), std::string(length, '9'));
  }
}

}  // namespace
}  // namespace hoshikaze
