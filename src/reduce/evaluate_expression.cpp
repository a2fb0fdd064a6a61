// evaluate_expression: a text of the plain form is evaluated directly; any
// other is reduced, leaving a flat text in `expression` (or giving up on a
// splice that would not fit), and evaluate_flat gives its value.
#include "reduce/evaluate_expression.hpp"

#include "arith/evaluate_flat.hpp"
#include "buffers.hpp"
#include "reduce/direct_evaluation.hpp"
#include "reduce/reduce_parentheses.hpp"

namespace hoshikaze {

bool evaluate_expression(double& value) {
  switch (evaluate_directly(value)) {
    case DirectOutcome::evaluated:
      return true;
    case DirectOutcome::too_long:
      return false;
    case DirectOutcome::not_plain:
      break;
  }
  if (!reduce_parentheses())
    return false;
  value = evaluate_flat({expression, work_text_length(expression)});
  return true;
}

}  // namespace hoshikaze
