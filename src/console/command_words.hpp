// The words the dialogue takes as commands instead of expressions, one row
// each: the word, the texts it answers with, and what the dialogue does next.
// A new command word is a new row here and its texts in texts.hpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "texts/texts.hpp"

namespace hoshikaze {

// The texts of an answer, written in order.
struct Answer {
  static constexpr std::size_t capacity = 3;
  TextId texts[capacity]{};
  std::size_t count = 0;

  constexpr Answer(std::initializer_list<TextId> ids) {
    for (TextId id : ids)
      texts[count++] = id;  // more than `capacity` does not compile
  }
  [[nodiscard]] constexpr const TextId* begin() const { return texts; }
  [[nodiscard]] constexpr const TextId* end() const { return texts + count; }
};

// What the dialogue does once the answer is written.
enum class AfterAnswer : std::uint8_t {
  end_program,      // flush and end with exit code 0
  read_expression,  // prompt, read, and take that word as an expression whatever it is
};

struct CommandWord {
  std::string_view word;  // matched whole and case-sensitively
  Answer answer;
  AfterAnswer then;
};

// Recognised only at the start of a cycle, never after "var", the second
// keyword or a refused word.
inline constexpr CommandWord command_words[] = {
    {"esc", {TextId::goodbye}, AfterAnswer::end_program},
    {"var",
     {TextId::version_title, TextId::version_credit, TextId::version_date},
     AfterAnswer::read_expression},
    // A hidden keyword: its answer ends the program, without the goodbye line.
    {"zenpui", {TextId::first_keyword_answer}, AfterAnswer::end_program},
    // A hidden keyword.
    {"fpzwhggzrhblkpfrdvmwcodcdu",
     {TextId::second_keyword_first, TextId::second_keyword_second, TextId::second_keyword_third},
     AfterAnswer::read_expression},
};

// The row whose word is `word`, or nullptr.
constexpr const CommandWord* find_command_word(std::string_view word) {
  for (const CommandWord& row : command_words) {
    if (row.word == word)
      return &row;
  }
  return nullptr;
}

}  // namespace hoshikaze
