// run_prompt_loop: each cycle writes the prompt, reads one word and either acts
// on a command word or keyword, or has the word checked, reduced and evaluated
// and writes its result line.
#include "console/prompt_loop.hpp"

#include <cstring>

#include "buffers.hpp"
#include "check/check_expression.hpp"
#include "console/command_words.hpp"
#include "console/line_editor.hpp"
#include "console/output.hpp"
#include "console/result_line.hpp"
#include "console/scripted_output.hpp"
#include "console/text_output.hpp"
#include "console/word_reader.hpp"
#include "reduce/evaluate_expression.hpp"

namespace hoshikaze {
namespace {

// The accepted word as typed and completed, shown before "=".
char echo_copy[buffer_size];

// Writes the prompt and reads one word into `expression`, setting `length` to
// its full length. False at the end of input. Where the read waits for a line
// from the line editor, the editor shows the prompt, so that it can draw the
// line again as it is edited.
bool prompt_and_read(std::size_t& length) {
  if (line_editor_running() && !word_is_buffered())
    set_editor_prompt(prompt_text());
  else
    write_text(TextId::prompt);
  return read_word(expression, length);
}

// Checks, reduces and evaluates the word in `expression`, retrying until a word
// is accepted; words read here are never command words. Scripted, a refused
// word is skipped instead. False when the input ends during a retry.
bool evaluate_word(std::size_t length) {
  if (scripted_output()) {
    evaluate_word_once(length);
    return true;
  }
  while (check_expression(expression, length) != 0) {
    if (!prompt_and_read(length))
      return false;
    write_text(TextId::retry_notice);  // after the read, once the next word is typed
  }
  evaluate_accepted_word();
  return true;
}

// The program ends the same way at the end of input, wherever it comes: a line
// end after the pending prompt, then the goodbye line.
int end_of_input() {
  write_text(TextId::input_ended);
  write_text(TextId::goodbye);
  flush_output();
  return run_exit_status();
}

}  // namespace

const char* prompt_text() {
  return encoded_text(TextId::prompt).data();  // a literal: its NUL follows it
}

void evaluate_word_once(std::size_t length) {
  if (check_expression(expression, length) == 0) {
    evaluate_accepted_word();
  } else if (length > max_text_length) {
    write_text(TextId::too_long);  // the check refuses it without a message of its own
  }
}

int run_exit_status() {
  return scripted_output() && failure_noted() ? 1 : 0;
}

void evaluate_accepted_word() {
  const std::size_t echo_length = work_text_length(expression);
  std::memcpy(echo_copy, expression, echo_length + 1);  // before the reduction rewrites it
  double value = 0;
  if (evaluate_expression(value))
    write_result_line({echo_copy, echo_length}, value);
}

int run_prompt_loop() {
  write_text(TextId::banner);
  for (;;) {
    std::size_t length = 0;
    if (!prompt_and_read(length))
      return end_of_input();
    // Only a word that fits the buffer can be a command word.
    const CommandWord* command =
        length <= max_text_length ? find_command_word({expression, length}) : nullptr;
    if (command != nullptr) {
      for (TextId id : command->answer)
        write_text(id);
      if (command->then == AfterAnswer::end_program) {
        flush_output();
        return run_exit_status();
      }
      if (!prompt_and_read(length))
        return end_of_input();
    }
    // The word after a command word's answer goes straight to the check.
    if (!evaluate_word(length))
      return end_of_input();
  }
}

}  // namespace hoshikaze
