// The routes of the scripted modes, one row for each text.
#include "console/scripted_output.hpp"

#include <cstddef>
#include <iterator>

#include "console/locale_encoding.hpp"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace hoshikaze {
namespace {

bool scripted = false;
bool failure = false;
DialogueEncoding error_choice;

struct ScriptedRoute {
  TextId id;
  Route route;
};

// In the order of the ids, as the rows of `texts`.
constexpr ScriptedRoute scripted_routes[] = {
    {TextId::banner, Route::nowhere},
    {TextId::prompt, Route::nowhere},
    {TextId::goodbye, Route::nowhere},
    {TextId::input_ended, Route::nowhere},
    // What "var" and the keywords answer is what the user asked for.
    {TextId::version_title, Route::standard_output},
    {TextId::version_credit, Route::standard_output},
    {TextId::version_date, Route::standard_output},
    {TextId::first_keyword_answer, Route::standard_output},
    {TextId::second_keyword_first, Route::standard_output},
    {TextId::second_keyword_second, Route::standard_output},
    {TextId::second_keyword_third, Route::standard_output},
    // A refused word is skipped, not retried, so this is never written.
    {TextId::retry_notice, Route::nowhere},
    {TextId::unusable_character, Route::standard_error},
    {TextId::operators_in_a_row, Route::standard_error},
    // The word was completed and is answered: a notice, not a failure. On the
    // dialogue's screen the result line follows it on the same line; on
    // standard error it stands alone.
    {TextId::completion_notice, Route::notice_line},
    {TextId::surplus_closing, Route::standard_error},
    {TextId::too_long, Route::standard_error},
    {TextId::unknown_function, Route::standard_error},
    {TextId::division_by_zero, Route::standard_error},
    {TextId::value_error, Route::standard_error},
    {TextId::syntax_error, Route::standard_error},
    // Written by write_failure_text, to standard error in every run.
    {TextId::write_failure, Route::standard_error},
    {TextId::read_failure, Route::standard_error},
    // Written by write_error_text, to standard error, by the line editor alone.
    {TextId::history_not_a_file, Route::standard_error},
    {TextId::history_failure, Route::standard_error},
};

// The command line's texts are written before any mode starts, by options.cpp.
static_assert(std::size(scripted_routes) == static_cast<std::size_t>(first_command_line_text),
              "a route for every text of the dialogue");
static_assert(
    [] {
      for (std::size_t i = 0; i < std::size(scripted_routes); ++i) {
        if (static_cast<std::size_t>(scripted_routes[i].id) != i)
          return false;
      }
      return true;
    }(),
    "the routes stand in the order of their ids");

bool error_is_terminal() {
#ifdef _WIN32
  return _isatty(2) != 0;
#else
  return isatty(2) != 0;
#endif
}

}  // namespace

void start_scripted_output(std::optional<TextEncoding> forced, bool from_arguments) {
  scripted = true;
  // Not the dialogue's Shift_JIS: the locale's encoding, as other
  // command-line programs speak it, whatever the streams are.
  const TextEncoding encoding = forced ? *forced : locale_encoding();
  if (!dialogue_encoding.wide_console_output)
    dialogue_encoding.output = encoding;
  // The command line is text of the locale, whatever standard input is; a
  // Windows console is read as UTF-8 through its wide-character interface.
  if (from_arguments || !dialogue_encoding.wide_console_input)
    dialogue_encoding.input = encoding;
  error_choice = dialogue_encoding;
  error_choice.output = encoding;
  error_choice.output_is_terminal = error_is_terminal();
  error_choice.wide_console_output = false;
}

const DialogueEncoding& error_encoding() {
  return scripted ? error_choice : dialogue_encoding;
}

bool scripted_output() {
  return scripted;
}

Route route_of(TextId id) {
  return scripted && id < first_command_line_text
             ? scripted_routes[static_cast<std::size_t>(id)].route
             : Route::standard_output;
}

void note_failure() {
  failure = true;
}

bool failure_noted() {
  return failure;
}

}  // namespace hoshikaze
