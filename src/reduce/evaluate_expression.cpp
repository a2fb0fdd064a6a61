// evaluate_expression: reduce_parentheses leaves a flat text in `expression`,
// or gives up on a splice that would not fit; evaluate_flat gives its value.
#include "reduce/evaluate_expression.hpp"

#include "arith/evaluate_flat.hpp"
#include "buffers.hpp"
#include "reduce/reduce_parentheses.hpp"

namespace hoshikaze {

bool evaluate_expression(double& value) {
  if (!reduce_parentheses())
    return false;
  value = evaluate_flat({expression, work_text_length(expression)});
  return true;
}

}  // namespace hoshikaze
