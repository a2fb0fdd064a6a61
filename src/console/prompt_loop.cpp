// run_prompt_loop: each cycle writes the prompt, reads one word and either acts
// on a command word or keyword, or has the word checked, reduced and evaluated
// and writes its result line.
#include "console/prompt_loop.hpp"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "arith/evaluate_flat.hpp"
#include "buffers.hpp"
#include "check/check_expression.hpp"
#include "console/result_line.hpp"
#include "console/word_reader.hpp"
#include "reduce/reduce_parentheses.hpp"

namespace hoshikaze {
namespace {

// The banner: title, input example, output example.
constexpr char banner[] =
    // ～ホシカゼ関数電卓Riz0.9～～～～～～～
    "\x81\x60\x83\x7a\x83\x56\x83\x4a\x83\x5b\x8a\xd6\x90\x94\x93\x64\x91\xecRiz0.9"
    "\x81\x60\x81\x60\x81\x60\x81\x60\x81\x60\x81\x60\x81\x60\n"
    // 入力例
    "\x93\xfc\x97\xcd\x97\xe1\n"
    "(sin(1.23)-cos(2.34)+4)^(abs(log10(0.3)))\n"
    "p(9,5)\n"
    // 出力例
    "\x8f\x6f\x97\xcd\x97\xe1\n"
    "(sin(1.23)-cos(2.34)+4)^(abs(log10(0.3)))=2.470298\n"
    "p(9,5)=15120.000000\n";

// 式を入力してください: (no line end: the user types on the same line)
constexpr char prompt[] =
    "\x8e\xae\x82\xf0\x93\xfc\x97\xcd\x82\xb5\x82\xc4\x82\xad\x82\xbe\x82\xb3\x82\xa2:";

// 終了します
constexpr char goodbye_line[] = "\x8f\x49\x97\xb9\x82\xb5\x82\xdc\x82\xb7\n";

constexpr char version_lines[] =
    // ホシカゼ関数電卓　Riz0.9 (an ideographic space before "Riz")
    "\x83\x7a\x83\x56\x83\x4a\x83\x5b\x8a\xd6\x90\x94\x93\x64\x91\xec\x81\x40Riz0.9\n"
    "Made by the hoshikaze developers\n"
    "2009.12\n";

// そーですね！
constexpr char first_keyword_answer[] = "\x82\xbb\x81\x5b\x82\xc5\x82\xb7\x82\xcb\x81\x49\n";

constexpr char second_keyword_answer[] =
    // 東京より日本は広い
    "\x93\x8c\x8b\x9e\x82\xe6\x82\xe8\x93\xfa\x96\x7b\x82\xcd\x8d\x4c\x82\xa2\n"
    // 日本より・・・・ (no line end of its own)
    "\x93\xfa\x96\x7b\x82\xe6\x82\xe8\x81\x45\x81\x45\x81\x45\x81\x45"
    // 日本より頭の中の方が広いでしょう
    "\x93\xfa\x96\x7b\x82\xe6\x82\xe8\x93\xaa\x82\xcc\x92\x86\x82\xcc\x95\xfb\x82\xaa\x8d\x4c"
    "\x82\xa2\x82\xc5\x82\xb5\x82\xe5\x82\xa4\n";

constexpr char retry_notice[] = "error!\n";

// The accepted word as typed and completed, shown before "=".
char echo_copy[buffer_size];

// Writes the prompt and reads one word into `expression`, setting `length` to
// its full length. False at the end of input.
bool prompt_and_read(std::size_t& length) {
  std::fputs(prompt, stdout);
  return read_word(expression, length);
}

enum class Command { none, end, version, first_keyword, second_keyword };

struct CommandWord {
  std::string_view word;
  Command command;
};

constexpr CommandWord command_words[] = {
    {"esc", Command::end},
    {"var", Command::version},
    {"zenpui", Command::first_keyword},
    {"fpzwhggzrhblkpfrdvmwcodcdu", Command::second_keyword},
};

Command command_of(std::size_t length) {
  if (length > max_text_length)
    return Command::none;  // longer than any command word
  const std::string_view word(expression, length);
  for (const CommandWord& row : command_words) {
    if (row.word == word)
      return row.command;
  }
  return Command::none;
}

// Checks, reduces and evaluates the word in `expression`, retrying until a word
// is accepted; words read here are never command words. False when the input
// ends during a retry.
bool evaluate_word(std::size_t length) {
  while (check_expression(expression, length) != 0) {
    if (!prompt_and_read(length))
      return false;
    std::fputs(retry_notice, stdout);  // after the read, once the next word is typed
  }
  evaluate_accepted_word();
  return true;
}

// The program ends the same way at the end of input, wherever it comes: a line
// end after the pending prompt, then the goodbye line.
int end_of_input() {
  std::putchar('\n');
  std::fputs(goodbye_line, stdout);
  std::fflush(stdout);
  return 0;
}

}  // namespace

void evaluate_accepted_word() {
  const std::size_t echo_length = work_text_length(expression);
  std::memcpy(echo_copy, expression, echo_length + 1);
  if (!reduce_parentheses())
    return;  // too long to reduce: refused with its message
  const double value = evaluate_flat({expression, work_text_length(expression)});
  write_result_line({echo_copy, echo_length}, value);
}

int run_prompt_loop() {
  std::fputs(banner, stdout);
  for (;;) {
    std::size_t length = 0;
    if (!prompt_and_read(length))
      return end_of_input();
    switch (command_of(length)) {
      case Command::end:
        std::fputs(goodbye_line, stdout);
        std::fflush(stdout);
        return 0;
      case Command::first_keyword:  // ends at once, without the goodbye line
        std::fputs(first_keyword_answer, stdout);
        std::fflush(stdout);
        return 0;
      case Command::version:
        std::fputs(version_lines, stdout);
        if (!prompt_and_read(length))
          return end_of_input();
        break;
      case Command::second_keyword:
        std::fputs(second_keyword_answer, stdout);
        if (!prompt_and_read(length))
          return end_of_input();
        break;
      case Command::none:
        break;
    }
    // The word after "var" or the second keyword goes straight to the check.
    if (!evaluate_word(length))
      return end_of_input();
  }
}

}  // namespace hoshikaze
