// Fuzz target: one word through the check, the reduction and the final
// evaluation, the way a cycle of the prompt loop takes it. Asserts the check's
// verdict and its one message against the rules, exactly one result line (or
// the too-long refusal of a splice) for every accepted word, and work buffers
// still terminated within their size afterwards.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "buffers.hpp"
#include "capture_stdout.hpp"
#include "check/check_expression.hpp"
#include "console/prompt_loop.hpp"
#include "output_model.hpp"

namespace {

using namespace hoshikaze;

// Work buffers that hold no terminator at all: a stage that read one before the
// reduction has emptied it would run off its end and be caught by the sanitizer.
void spoil_work_buffers() {
  for (char* buffer : {func_name, result_text, arg1, arg2, arg3, arg4})
    std::memset(buffer, 'x', buffer_size);
}

bool all_terminated() {
  const std::initializer_list<const char*> buffers = {expression, func_name, result_text, arg1,
                                                      arg2,       arg3,      arg4};
  return std::ranges::all_of(buffers, [](const char* buffer) {
    return std::memchr(buffer, '\0', buffer_size) != nullptr;
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view word(reinterpret_cast<const char*>(data), size);
  // Stored as the word reader stores it: 999 bytes at most, the full length beside.
  const std::size_t stored = size < max_text_length ? size : max_text_length;
  if (stored > 0)
    std::memcpy(expression, data, stored);
  expression[stored] = '\0';
  std::memset(expression + stored + 1, 'x',
              buffer_size - stored - 1);  // nothing reads past the NUL
  spoil_work_buffers();

  const fuzz::CheckVerdict verdict = fuzz::expected_check(word);
  fuzz::CapturedStdout captured;
  const int refused = check_expression(expression, size);
  if (refused != (verdict.accepted ? 0 : 1))
    fuzz::fail("the check accepts exactly the words the rules accept", captured.text());
  if (captured.text() != verdict.message)
    fuzz::fail("the check writes the message the rules give", captured.text());
  if (!verdict.accepted) {
    if (std::memcmp(expression, data, stored) != 0 || expression[stored] != '\0')
      fuzz::fail("a refused word is left unchanged", captured.text());
    return 0;
  }
  if (std::string_view(expression) != verdict.completed)
    fuzz::fail("an accepted word is completed with the missing \")\"", captured.text());

  evaluate_accepted_word();
  fuzz::OutputCursor cursor{captured.text(), verdict.message.size()};
  if (!cursor.expect_evaluation(verdict.completed) || !cursor.at_end())
    fuzz::fail("an accepted word gives messages and one result line or the refusal",
               captured.text());
  if (!all_terminated())
    fuzz::fail("every work buffer stays terminated within its size", captured.text());
  return 0;
}
