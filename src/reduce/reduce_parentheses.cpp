// reduce_parentheses and splice_result. The scan keeps a stack of the openers
// it has passed ("(" or the first letter of a name); at each ")" the span from
// the innermost opener is evaluated, spliced back as number text, and the scan
// resumes at an enclosing opener, which it reads again.
#include "reduce/reduce_parentheses.hpp"

#include <cstring>
#include <string_view>

#include "arith/evaluate_flat.hpp"
#include "buffers.hpp"
#include "console/text_output.hpp"
#include "reduce/apply_function.hpp"
#include "reduce/resume_switch.hpp"
#include "reduce/store_result.hpp"
#include "text/byte_block.hpp"
#include "text/byte_set.hpp"
#include "text/char_class.hpp"

namespace hoshikaze {
namespace {

// The positions of the openers passed and not yet closed ("(" or a name's
// first letter), innermost at `depth` in reduce_parentheses. Slot 0 is the
// base entry, position 0, standing in when no opener is open. The stack only
// holds openers before the scan position, so 999 slots above it suffice.
std::int32_t openers[buffer_size];

constexpr ClassSet argument_classes =
    class_set({CharClass::Digit, CharClass::Point, CharClass::Operator});

bool is_argument_char(char c) {
  return in_class_set(c, argument_classes);
}

constexpr ByteSet argument_set = bytes_of_classes(argument_classes);
static_assert(block_form_agrees<argument_set>());

// The end of the run of argument characters that begins at `pos`. The scan
// reads runs again after many splices, so it tests sixteen or eight bytes at a
// time where the buffer allows, and a short run takes no branch of its own.
std::int32_t argument_run_end(std::int32_t pos) {
  pos = static_cast<std::int32_t>(byte_block::skip_unmarked_blocks(
      expression, static_cast<std::size_t>(pos), buffer_size,
      [](auto bytes) { return ~block_members<argument_set>(bytes); }));
  while (is_argument_char(expression[pos]))
    ++pos;  // the NUL ends every run
  return pos;
}

// Copies the run of characters from `pos` that satisfy `in_run` into `buffer`,
// and returns the position after it. A run of no characters leaves the buffer as it was.
template <typename Predicate>
std::int32_t read_run(std::int32_t pos, Predicate in_run, char* buffer) {
  std::int32_t end = pos;
  while (in_run(expression[end]))
    ++end;  // the NUL ends every run
  if (end > pos) {
    copy_to_work_buffer(buffer, expression + pos, static_cast<std::size_t>(end - pos),
                        buffer_size - static_cast<std::size_t>(pos));
  }
  return end;
}

// The text of the first argument (or of a plain group's content) while it is
// not yet in `arg1`: where it stands in `expression`. A run of argument
// characters is found at every one of them, and most are overwritten by the
// next before anything reads them, so the run is copied into `arg1` only when
// a call needs it (write_pending_arg1) and when the reduction ends; a plain
// group's content is evaluated where it stands. While a run is pending,
// `arg1` holds an older text: read the first argument through arg1_text().
struct PendingSpan {
  std::int32_t start;
  std::int32_t length;  // -1: nothing pending, `arg1` holds the first argument
};
PendingSpan pending_arg1{0, -1};

// Copies a pending first-argument run into `arg1`.
void write_pending_arg1() {
  if (pending_arg1.length < 0)
    return;
  copy_to_work_buffer(arg1, expression + pending_arg1.start,
                      static_cast<std::size_t>(pending_arg1.length),
                      buffer_size - static_cast<std::size_t>(pending_arg1.start));
  pending_arg1.length = -1;
}

// The first argument: the pending run, or else what `arg1` holds.
std::string_view arg1_text() {
  if (pending_arg1.length < 0)
    return arg1;
  return {expression + pending_arg1.start, static_cast<std::size_t>(pending_arg1.length)};
}

// Reads the argument texts from a first run already found, from `start` to
// `end`, on through the runs after it. A "," separates arguments only when the
// innermost open opener is a name.
std::int32_t read_arguments_after(std::int32_t start, std::int32_t end, bool in_call) {
  pending_arg1 = {start, end - start};
  std::int32_t pos = end;
  if (!in_call || expression[pos] != ',')
    return pos;
  pos = read_run(pos + 1, is_argument_char, arg2);
  if (expression[pos] != ',')
    return pos;
  // The third and fourth runs go to `arg3` and `arg4`, which no function reads;
  // they are read all the same, since where they end decides where the scan
  // goes on. The third takes name characters: a "." or an operator ends it
  // early, and the scan reads the rest as a new run into arg1 ('p(9,5,1.5)').
  pos = read_run(pos + 1, is_name_char, arg3);
  if (expression[pos] != ',')
    return pos;
  return read_run(
      pos + 1, [](char c) { return c != ')' && c != '\0'; }, arg4);
}

// Reads the argument texts that begin at `pos`.
std::int32_t read_arguments(std::int32_t pos, bool in_call) {
  return read_arguments_after(pos, argument_run_end(pos), in_call);  // never empty
}

}  // namespace

namespace {

// The length of `expression` while a reduction runs, kept up to date by each
// splice so that no splice has to measure the tail it moves.
std::size_t text_length = 0;

// splice_result for a text of `text_length` characters and a value of
// `value_length`; updates `text_length`. Returns the position just past the
// value, or -1 when the text would not fit.
std::int32_t splice_known_length(std::int32_t start, std::int32_t after, std::size_t value_length) {
  auto keep = static_cast<std::size_t>(start);  // characters kept before the span
  const char before = start > 0 ? expression[start - 1] : '\0';
  char sign = result_text[0];
  std::size_t plus = 0;  // 1 where a "+" goes before the value
  if (sign == '-') {
    if (expression[after] == '^') {
      // A negative base keeps its sign: '(0-2)^2' is 4. The "-" stays the
      // number's own, after an operator as it is; where the value would begin
      // a content, a "+" before it is that content's first operator.
      plus = before == '\0' || before == '(' || before == ',' ? 1 : 0;
    } else if (before == '+' || before == '-') {
      --keep;  // the operator gives way to the value's sign
      if (before == '-')
        sign = '+';  // minus a negative value adds
    }
  }
  const std::size_t place = plus + value_length;
  const std::size_t tail_length = text_length - static_cast<std::size_t>(after);
  if (keep + place + tail_length > max_text_length)
    return -1;
  std::memmove(expression + keep + place, expression + after, tail_length + 1);
  // The value goes between kept text and tail; the tail brought its NUL along.
  // NOLINTNEXTLINE(bugprone-not-null-terminated-result)
  std::memcpy(expression + keep + plus, result_text, value_length);
  if (value_length > 0)
    expression[keep + plus] = sign;
  if (plus != 0)
    expression[keep] = '+';
  text_length = keep + place + tail_length;
  return static_cast<std::int32_t>(keep + place);
}

// Where the content of the span opened at `opener` begins: after a group's
// "(", after a call's name and its "(" if it has one.
std::int32_t content_start(std::int32_t opener, bool call) {
  if (!call)
    return opener + 1;
  std::int32_t start = opener;
  while (is_name_char(expression[start]))
    ++start;
  return expression[start] == '(' ? start + 1 : start;
}

// Where the argument list of the name opener at `opener` begins, after the
// name and its "(" if it has one; -1 if a "," stands between there and `limit`.
std::int32_t first_argument_start(std::int32_t opener, std::int32_t limit) {
  const std::int32_t start = content_start(opener, true);
  if (start < limit &&
      std::memchr(expression + start, ',', static_cast<std::size_t>(limit - start)) != nullptr)
    return -1;
  return start;
}

// The resume after a splice, taken as a shortcut where reading again is
// certain to leave what the scan already knows. Reading again starts at the
// opener enclosing the reduced span (after a call: at the one enclosing that)
// or, outside every opener, at the start of the text; it would push the same
// openers at the same places, read the name again (of a call), and find the
// run it had found before the span, now running on through the value. The
// shortcut takes that run up where the value ends and reads on from there.
// It holds when, with `innermost` the opener left open around the value:
//   1. between `innermost` and the span the scan had read a single run of
//      argument characters, which the value continues (given 2, this needs
//      no check: anything else would have been pushed or would have ended
//      the reduction);
//   2. `innermost`, if a name, has no "," in its argument list before the
//      value: the value is in the first argument;
//   3. the value does not stand right after `innermost`'s "(" with nothing
//      before it: there is then no run to take up (an empty value);
//   4. after a call, the opener read again first (`outer`, just below
//      `innermost`) is a "(", the text's start, or a name with no "," before
//      `innermost`, which must then be a name too: none of these writes arg2
//      to arg4, which stay empty as reading again leaves them, and the name
//      read first is written over by the innermost one (before a "(" it would
//      stay in func_name, where the call has left the empty text).
// `depth` is the depth after a call's own opener has been removed; returns
// false, changing nothing, where the shortcut does not apply.
bool resume_in_run(bool call, std::int32_t& depth, std::int32_t value_end, std::int32_t& pos) {
  if (read_again_after_every_splice)
    return false;
  // The opener left open around the value: the group's enclosing one, or the
  // call's (already removed from `depth`). 0 is the text's start.
  const std::int32_t innermost = call || depth == 0 ? depth : depth - 1;
  if (call && innermost >= 2) {  // 4.
    const std::int32_t outer = openers[innermost - 1];
    if (expression[outer] != '(' && (expression[openers[innermost]] == '(' ||
                                     first_argument_start(outer, openers[innermost]) < 0))
      return false;
  }
  std::int32_t run_start = 0;
  const bool in_call = innermost >= 1 && expression[openers[innermost]] != '(';
  if (in_call) {
    run_start = first_argument_start(openers[innermost], value_end);
    if (run_start < 0)  // 2.
      return false;
    read_run(openers[innermost], is_name_char, func_name);
  } else if (innermost >= 1) {
    run_start = openers[innermost] + 1;
  }
  if (value_end <= run_start)  // 3.
    return false;
  depth = innermost;
  pos = read_arguments_after(run_start, argument_run_end(value_end), in_call);
  return true;
}

}  // namespace

bool read_again_after_every_splice = false;

bool splice_result(std::int32_t start, std::int32_t after) {
  text_length = std::strlen(expression);
  return splice_known_length(start, after, work_text_length(result_text)) >= 0;
}

bool reduce_parentheses() {
  clear_work_buffers();
  reset_loop_budget();
  text_length = work_text_length(expression);
  pending_arg1.length = -1;
  std::int32_t depth = 0;
  openers[0] = 0;
  std::int32_t pos = 0;
  constexpr auto end_of_buffer = static_cast<std::int32_t>(buffer_size);

  while (pos < end_of_buffer && expression[pos] != '\0') {
    const char c = expression[pos];
    // Looked up only where it counts: it takes two loads, one on the other.
    const auto top_is_name = [&] {
      return depth >= 1 && char_class(expression[openers[depth]]) == CharClass::Letter;
    };
    if (c == '(') {
      openers[++depth] = pos++;
    } else if (is_argument_char(c)) {
      pos = read_arguments(pos, top_is_name());
    } else if (char_class(c) == CharClass::Letter) {
      openers[++depth] = pos;
      pos = read_run(pos, is_name_char, func_name);
      if (expression[pos] == '(')
        ++pos;  // name and "(" form a single opener
    } else if (c == ')') {
      const std::int32_t start = openers[depth];
      const bool call = top_is_name();
      if (pos == (depth == 0 ? 0 : content_start(start, call)))
        pending_arg1 = {pos, 0};  // '()', 'sin()': the empty text, not a run read before
      std::size_t value_length = 0;
      if (call) {
        write_pending_arg1();
        value_length = apply_function();
        --depth;
        func_name[0] = '\0';
      } else {
        // arg1 is emptied after the splice, so the pending run is not written first.
        value_length = store_result(evaluate_flat(arg1_text()));
        pending_arg1.length = -1;
      }
      const std::int32_t value_end = splice_known_length(start, pos + 1, value_length);
      if (value_end < 0) {
        write_text(TextId::too_long);
        return false;
      }
      arg1[0] = arg2[0] = arg3[0] = arg4[0] = result_text[0] = '\0';
      if (resume_in_run(call, depth, value_end, pos))
        continue;
      // Resume at the enclosing opener (after a call: the one enclosing that),
      // removing it too, since reading it again pushes it anew.
      if (depth >= 1)
        --depth;
      pos = openers[depth];
      if (depth >= 1)
        --depth;
    } else {
      break;  // a "," outside an argument list, a line end: the rest stays as it is
    }
  }
  write_pending_arg1();  // what is left for arg1 when the text is flat
  return true;
}

}  // namespace hoshikaze
