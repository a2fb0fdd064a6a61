// write_text and the rest: each text in the encoding of the stream it goes to,
// where route_of sends it: to standard output through its buffer
// (console/output.hpp), in the encoding dialogue_encoding names, or to
// standard error unbuffered (console/error_output.hpp), in error_encoding(); a failure
// text, ASCII, goes there in every run.
#include "console/text_output.hpp"

#include <algorithm>
#include <cstring>

#include "console/dialogue_encoding.hpp"
#include "console/error_output.hpp"
#include "console/options.hpp"
#include "console/output.hpp"
#include "console/refused_character.hpp"
#include "console/scripted_output.hpp"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace hoshikaze {
namespace {

std::string_view text_in(TextEncoding encoding, TextId id) {
  const Text& row = text_of(id);
  return encoding == TextEncoding::utf8 ? row.utf8 : row.sjis;
}

// Writes `text`, `detail` and, when `line_end`, a line end to standard error
// in one write where it can, unbuffered. A longer detail (a name of up to 999 bytes) is cut.
void write_error_line(std::string_view text, std::string_view detail, bool line_end) {
  char line[1536];
  std::size_t length = std::min(text.size(), sizeof line - 1);
  std::memcpy(line, text.data(), length);
  const std::size_t detail_length = std::min(detail.size(), sizeof line - 1 - length);
  if (detail_length > 0)  // an empty detail may have no storage at all
    std::memcpy(line + length, detail.data(), detail_length);
  length += detail_length;
  if (line_end)
    line[length++] = '\n';
  write_error_output({line, length});
}

// Writes the text `id`, then `detail` and a line end when `with_detail`, where
// route_of sends it. Standard error waits until the results before it are
// out, so that the two streams read in order on one screen.
void write_routed(TextId id, std::string_view detail, bool with_detail) {
  const Route route = route_of(id);
  if (route == Route::nowhere)
    return;
  if (route == Route::standard_output) {
    if (!with_detail) {
      write_output(encoded_text(id));
      return;
    }
    write_output_part(encoded_text(id));
    write_output_part(detail);
    write_output_byte('\n');
    return;
  }
  if (route == Route::standard_error)
    note_failure();
  flush_output();
  write_error_line(text_in(error_encoding().output, id), detail,
                   with_detail || route == Route::notice_line);
}

}  // namespace

std::string_view command_line_text(TextId english, MessageLanguage language) {
  if (language == MessageLanguage::english)
    return sjis_of(english);
  const Text& japanese = texts[static_cast<std::size_t>(english) + 1];
  return language == MessageLanguage::japanese_utf8 ? japanese.utf8 : japanese.sjis;
}

std::string_view encoded_text(TextId id) {
  return text_in(dialogue_encoding.output, id);
}

namespace {

// The texts write_text keeps while they are held, in order; more than fit
// are not kept and make release_held_texts fail.
constexpr std::size_t held_capacity = 4096;
TextId held[held_capacity];
std::size_t held_count = 0;
bool holding = false;
bool held_overflow = false;

}  // namespace

void write_text(TextId id) {
  if (holding) {
    if (held_count < held_capacity)
      held[held_count++] = id;
    else
      held_overflow = true;
    return;
  }
  write_routed(id, {}, false);
}

void hold_texts() {
  holding = true;
  held_count = 0;
  held_overflow = false;
}

bool release_held_texts() {
  holding = false;
  if (held_overflow)
    return false;
  for (std::size_t i = 0; i < held_count; ++i)
    write_routed(held[i], {}, false);
  return true;
}

void drop_held_texts() {
  holding = false;
}

void write_text_with_detail(TextId id, std::string_view detail) {
  write_routed(id, detail, true);
}

void write_refused_character(std::string_view rest) {
  char shown[max_shown_bytes];
  const bool to_error = route_of(TextId::unusable_character) == Route::standard_error;
  const std::size_t length =
      shown_character(rest, to_error ? error_encoding() : dialogue_encoding, shown);
  write_text_with_detail(TextId::unusable_character, {shown, length});
}

void write_failure_text(TextId id, std::string_view cause) {
  write_error_line(sjis_of(id), cause, true);
}

void write_error_text(TextId id, std::string_view detail) {
#ifdef _WIN32
  const bool error_is_terminal = _isatty(2) != 0;
#else
  const bool error_is_terminal = isatty(2) != 0;
#endif
  TextEncoding encoding = TextEncoding::shift_jis;
  if (scripted_output())
    encoding = error_encoding().output;
  else if (options.encoding != Encoding::automatic || error_is_terminal)
    encoding = dialogue_encoding.output;
  flush_output();
  write_error_line(text_in(encoding, id), detail, true);
}

}  // namespace hoshikaze
