// Fuzz target: the whole dialogue on arbitrary standard-input bytes (white
// space, NUL bytes, bytes 0x80-0xFF, words of any length, the end anywhere).
// The output must be the banner, then cycles in their order (prompt; command
// answers or the check's message, retries with "error!"; evaluation messages;
// one result line), ending with the goodbye line, the first keyword's answer or
// the end-of-input line, and the loop must return 0.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "capture_stdout.hpp"
#include "console/command_words.hpp"
#include "console/prompt_loop.hpp"
#include "console/word_reader.hpp"
#include "output_model.hpp"

namespace {

std::string_view input;
std::size_t input_pos = 0;
std::size_t refill_count = 0;

// Hands the input out in pieces of varying size, so that words and white space
// straddle the reader's refills; a whole chunk now and then.
std::ptrdiff_t read_input(char* into, std::size_t capacity) {
  constexpr std::size_t pieces[] = {1, 3, 1000, 17, 0};  // 0: as much as fits
  std::size_t want = pieces[refill_count++ % std::size(pieces)];
  if (want == 0 || want > capacity)
    want = capacity;
  const std::size_t left = input.size() - input_pos;
  const std::size_t n = left < want ? left : want;
  std::memcpy(into, input.data() + input_pos, n);
  input_pos += n;
  return static_cast<std::ptrdiff_t>(n);
}

bool is_white(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

std::vector<std::string_view> words_of(std::string_view bytes) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < bytes.size()) {
    while (i < bytes.size() && is_white(bytes[i]))
      ++i;
    const std::size_t first = i;
    while (i < bytes.size() && !is_white(bytes[i]))
      ++i;
    if (i > first)
      words.push_back(bytes.substr(first, i - first));
  }
  return words;
}

// Walks the output along the words, as the dialogue must go. Returns the
// property broken, or nullptr when the whole output is as it must be.
const char* broken_property(std::string_view out, const std::vector<std::string_view>& words) {
  fuzz::OutputCursor cursor{out};
  std::size_t next = 0;
  // The end of input at a read: a line end after the pending prompt, the goodbye line, nothing
  // more.
  auto ended_at_read = [&] {
    return cursor.expect(fuzz::input_ended) && cursor.expect(fuzz::goodbye_line) && cursor.at_end();
  };
  if (!cursor.expect(fuzz::banner))
    return "the output starts with the banner";
  for (;;) {
    if (!cursor.expect(fuzz::prompt))
      return "each cycle starts with the prompt";
    if (next == words.size())
      return ended_at_read() ? nullptr : "the end of input ends the dialogue properly";
    std::string_view word = words[next++];
    if (const hoshikaze::CommandWord* command = hoshikaze::find_command_word(word)) {
      bool answered = true;
      for (hoshikaze::TextId id : command->answer)
        answered = answered && cursor.expect(hoshikaze::sjis_of(id));
      if (command->then == hoshikaze::AfterAnswer::end_program)
        return answered && cursor.at_end() ? nullptr
                                           : "an ending command word ends with its answer";
      if (!answered || !cursor.expect(fuzz::prompt))
        return "a command word's answer is followed by the prompt";
      if (next == words.size())
        return ended_at_read() ? nullptr : "the end of input after a command word ends properly";
      word = words[next++];  // straight to the check, never a command
    }
    fuzz::CheckVerdict verdict = fuzz::expected_check(word);
    while (!verdict.accepted) {
      if (!cursor.expect(verdict.message) || !cursor.expect(fuzz::prompt))
        return "a refused word gives its message and the prompt";
      if (next == words.size())
        return ended_at_read() ? nullptr : "the end of input during a retry ends properly";
      word = words[next++];
      if (!cursor.expect(fuzz::retry_notice))
        return "\"error!\" follows the read of a retry";
      verdict = fuzz::expected_check(word);
    }
    if (!cursor.expect(verdict.message))
      return "an accepted word gives the check's notice, if any";
    if (!cursor.expect_evaluation(verdict.completed))
      return "an accepted word gives messages and one result line or the refusal";
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  input = std::string_view(reinterpret_cast<const char*>(data), size);
  input_pos = 0;
  refill_count = 0;
  hoshikaze::reset_word_reader(read_input);

  fuzz::CapturedStdout captured;
  const int exit_code = hoshikaze::run_prompt_loop();
  if (exit_code != 0)
    fuzz::fail("the dialogue returns 0", captured.text());
  if (const char* property = broken_property(captured.text(), words_of(input)))
    fuzz::fail(property, captured.text());
  return 0;
}
