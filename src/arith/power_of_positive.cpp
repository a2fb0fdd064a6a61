// power_of_positive: a^b = e^(b ln a) for a > 0, with ln a in double-double and
// b ln a carried as a double-double into the exponential, so that the
// exponent's rounding does not grow with the size of b ln a.
#include "arith/power_of_positive.hpp"

#include "arith/double_double.hpp"
#include "arith/elementary_accurate.hpp"

namespace hoshikaze {

double accurate::power_of_positive(double a, double b) {
  using double_double::dd;
  using double_double::multiply;
  return elementary_accurate::exponential_of(
      multiply(dd(b), elementary_accurate::log_of_positive(a)));
}

double power_of_positive(double a, double b) {
  return accurate::power_of_positive(a, b);
}

}  // namespace hoshikaze
