// The evaluation of an accepted word as a whole: the reduction of its groups
// and calls, then the flat evaluation of the text that is left.
#pragma once

namespace hoshikaze {

// Reduces `expression` in place and evaluates what is left as a flat
// expression, setting `value`. Reads and rewrites `expression` and the work
// buffers; messages of the evaluations are written as they come. Returns false,
// with `value` unset, when a splice would not fit the buffer: the too-long
// message (TextId::too_long) has then been written and the word has no value.
bool evaluate_expression(double& value);

}  // namespace hoshikaze
