// Direct evaluation: the value of a word of the plain form (numbers, the five
// operators, groups and calls of the library's functions other than the
// counting loops, each with its number of arguments) computed from one reading
// of its text, as the reduction would compute it by rewriting the text
// innermost-first, without the rewriting.
#pragma once

namespace hoshikaze {

enum class DirectOutcome {
  not_plain,  // nothing done, nothing written: the reduction is to take the text
  evaluated,  // `value` holds the value, the messages are written
  too_long,   // a splice would have overflowed the buffer: its message is written
};

// Evaluates the text in `expression` directly where it has the plain form, with
// the messages, the value and the too-long ending of reducing it and evaluating
// what is left: every group and call in the order of its ")", each value
// joining the text around it as its number text would, sign merge included.
// Leaves `expression` as it is and empties the other work buffers, as the
// reduction does when it starts. Gives the counting loops their budget anew.
DirectOutcome evaluate_directly(double& value);

// False in the program. While true, evaluate_directly finds no text plain, so
// every word is reduced; the differential test of direct evaluation sets it.
extern bool reduce_every_word;

}  // namespace hoshikaze
