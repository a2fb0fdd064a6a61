// Entry point of the calculator: reads the command line, then answers the
// expressions given there, or runs the dialogue (quiet, or with the line editor).
#include <cstdlib>
#include <span>

#include "arith/extended_precision.hpp"
#include "console/argument_words.hpp"
#include "console/dialogue_encoding.hpp"
#include "console/history_file.hpp"
#include "console/line_editor.hpp"
#include "console/message_language.hpp"
#include "console/options.hpp"
#include "console/output.hpp"
#include "console/prompt_loop.hpp"
#include "console/scripted_output.hpp"
#include "console/signals.hpp"
#include "console/word_reader.hpp"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

constexpr int usage_status = 2;

// The encoding --encoding names, or none when the streams decide.
std::optional<hoshikaze::TextEncoding> forced_encoding(hoshikaze::Encoding option) {
  switch (option) {
    case hoshikaze::Encoding::sjis:
      return hoshikaze::TextEncoding::shift_jis;
    case hoshikaze::Encoding::utf8:
      return hoshikaze::TextEncoding::utf8;
    case hoshikaze::Encoding::automatic:
      break;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  hoshikaze::use_extended_precision();  // before any long double arithmetic
  hoshikaze::install_signal_handlers();
  // The help and the option errors speak the locale's language.
  if (!hoshikaze::parse_options(argc, argv, hoshikaze::environment_message_language))
    return usage_status;
  const std::optional<hoshikaze::TextEncoding> forced =
      forced_encoding(hoshikaze::options.encoding);
  // Before the output's line flushing, which a console output starts afresh.
  hoshikaze::choose_dialogue_encoding(forced);
  // A terminal shows each line as soon as it is computed; elsewhere the output
  // goes out in few large writes (the word reader flushes before any read that
  // may wait, so a prompt is never held back).
#ifdef _WIN32
  hoshikaze::set_line_flushing(_isatty(1) != 0);
#else
  hoshikaze::set_line_flushing(isatty(1) != 0);
#endif
  hoshikaze::size_pieces_for_standard_output();
  if (hoshikaze::options.help || hoshikaze::options.version) {
    if (hoshikaze::options.help)
      hoshikaze::write_help(hoshikaze::environment_message_language());
    else
      hoshikaze::write_version();
    hoshikaze::flush_output();
    return 0;
  }
  const std::span<const char* const> arguments(argv, static_cast<std::size_t>(argc));
  if (hoshikaze::options.first_expression < argc) {
    hoshikaze::start_scripted_output(forced, true);
    return hoshikaze::run_argument_words(
        arguments.subspan(static_cast<std::size_t>(hoshikaze::options.first_expression)));
  }
  if (hoshikaze::options.quiet) {
    hoshikaze::start_scripted_output(forced, false);
    hoshikaze::fold_typed_input(hoshikaze::dialogue_encoding.input);  // a script is typed too
    return hoshikaze::run_prompt_loop();  // without the line editor: nothing is prompted for
  }
  const char* named_history = std::getenv("HOSHIKAZE_HISTORY");
  // Only the default path may hold a history from before files were marked.
  hoshikaze::start_line_editor(hoshikaze::history_file_path(named_history, std::getenv("HOME"),
                                                            hoshikaze::options.no_history),
                               named_history == nullptr, hoshikaze::prompt_text());
  // What a person types on a terminal or console; a pipe or a file is read
  // byte for byte, as the dialogue always has been.
  if (hoshikaze::dialogue_encoding.input_is_terminal)
    hoshikaze::fold_typed_input(hoshikaze::dialogue_encoding.input);
  const int status = hoshikaze::run_prompt_loop();
  hoshikaze::stop_line_editor();
  return status;
}
