// write_text and write_text_with_detail: the Shift_JIS bytes of each text, to
// standard output as they stand.
#include "console/text_output.hpp"

#include <cstdio>

namespace hoshikaze {
namespace {

void write_bytes(std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

}  // namespace

void write_text(TextId id) {
  write_bytes(sjis_of(id));
}

void write_text_with_detail(TextId id, std::string_view detail) {
  write_bytes(sjis_of(id));
  write_bytes(detail);
  std::putchar('\n');
}

}  // namespace hoshikaze
