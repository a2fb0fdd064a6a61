// write_text and write_text_with_detail: the Shift_JIS bytes of each text, to
// standard output as they stand, through its buffer (console/output.hpp); a
// failure text goes to the standard error descriptor in a single write.
#include "console/text_output.hpp"

#include <algorithm>
#include <cstring>

#include "console/output.hpp"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace hoshikaze {

void write_text(TextId id) {
  write_output(sjis_of(id));
}

void write_text_with_detail(TextId id, std::string_view detail) {
  write_output(sjis_of(id));
  write_output(detail);
  write_output_byte('\n');
}

void write_failure_text(TextId id, std::string_view cause) {
  char line[512];
  const std::string_view text = sjis_of(id);
  std::size_t length = std::min(text.size(), sizeof line - 1);
  std::memcpy(line, text.data(), length);
  const std::size_t cause_length = std::min(cause.size(), sizeof line - 1 - length);
  std::memcpy(line + length, cause.data(), cause_length);
  length += cause_length;
  line[length++] = '\n';
#ifdef _WIN32
  (void)_write(2, line, static_cast<unsigned>(length));
#else
  (void)!write(2, line, length);  // if this fails too, nothing is left to tell
#endif
}

}  // namespace hoshikaze
