// The reduction: rewrites the expression innermost-first, each parenthesised
// group or function call replaced by the number text of its value, until the
// text is flat.
#pragma once

#include <cstdint>

namespace hoshikaze {

// Replaces the characters of `expression` from `start` up to, not including,
// `after` with `result_text`. A value beginning with "-" merges with a "+" or
// "-" just before the span ('2+' '-3' gives '2-3', '2-' '-3' gives '2+3'),
// except before a "^", where it stays the number's own and, at the start of
// the text or after "(" or ",", gets a "+" before it: '(0-2)^2' gives '+-2^2',
// which is 4.
// Returns false, changing nothing, when the new text would exceed 999 characters.
bool splice_result(std::int32_t start, std::int32_t after);

// Reduces the groups and calls of `expression` in place. Empties `func_name`,
// `arg1` to `arg4` and `result_text` when it starts, so no expression sees an
// earlier one's texts, and gives the function library's counting loops their
// budget anew. Stops early, leaving the rest as it stands, at a byte
// it cannot place (a "," outside an argument list). Returns false when a
// splice would not fit the buffer: the too-long message (TextId::too_long) has
// then been written and the expression is to be given up; true otherwise.
bool reduce_parentheses();

}  // namespace hoshikaze
