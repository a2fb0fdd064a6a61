// Storage of the shared work buffers.
#include "buffers.hpp"

#include <bit>
#include <cstring>

#include "text/byte_block.hpp"

namespace hoshikaze {

char expression[buffer_size];
char func_name[buffer_size];
char result_text[buffer_size];
char arg1[buffer_size];
char arg2[buffer_size];
char arg3[buffer_size];
char arg4[buffer_size];

void clear_work_buffers() {
  func_name[0] = '\0';
  result_text[0] = '\0';
  arg1[0] = '\0';
  arg2[0] = '\0';
  arg3[0] = '\0';
  arg4[0] = '\0';
}

std::size_t work_text_length(const char* buffer) {
  std::size_t length = 0;
#if defined(__SSE2__)
  // Most texts here are number texts of a dozen bytes: one block finds the NUL.
  for (constexpr std::size_t wide = 16; length + wide <= buffer_size; length += wide) {
    const unsigned nul =
        byte_block::marks(byte_block::equal(byte_block::load_wide(buffer + length), 0));
    if (nul != 0)
      return length + static_cast<std::size_t>(std::countr_zero(nul));
  }
#endif
  return length + std::strlen(buffer + length);
}

}  // namespace hoshikaze
