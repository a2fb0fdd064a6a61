// The evaluation of an accepted word as a whole: the reduction of its groups
// and calls, then the flat evaluation of the text that is left.
#pragma once

namespace hoshikaze {

// Evaluates the word in `expression` as reducing it in place and evaluating
// what is left as a flat expression would, setting `value`: a word of the
// plain form directly (direct_evaluation.hpp), leaving `expression` as it is,
// any other by the reduction, which rewrites `expression` and the work
// buffers. Messages of the evaluations are written in their order. Returns
// false, with `value` unset, when a splice would not fit the buffer: the
// too-long message (TextId::too_long) has then been written and the word has no value.
bool evaluate_expression(double& value);

}  // namespace hoshikaze
