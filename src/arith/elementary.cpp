// elementary: sin, cos, tan, exp, ln, log10, asin, acos, atan, each first by
// its quick long double phase (elementary_quick.cpp) and, where that cannot
// settle the rounding, by the double-double path (elementary_accurate.cpp),
// which hands the values too near a halfway point to the last phase.
#include "arith/elementary.hpp"

#include "arith/elementary_accurate.hpp"
#include "arith/elementary_quick.hpp"

namespace hoshikaze {

double sine(double x) {
  double result = 0.0;
  return elementary_quick::sine(x, result) ? result : accurate::sine(x);
}

double cosine(double x) {
  double result = 0.0;
  return elementary_quick::cosine(x, result) ? result : accurate::cosine(x);
}

double tangent(double x) {
  double result = 0.0;
  return elementary_quick::tangent(x, result) ? result : accurate::tangent(x);
}

double exponential(double x) {
  double result = 0.0;
  return elementary_quick::exponential(x, result) ? result : accurate::exponential(x);
}

double natural_log(double x) {
  double result = 0.0;
  if (elementary_accurate::log_special_value(x, result) || elementary_quick::natural_log(x, result))
    return result;
  return accurate::natural_log(x);
}

double common_log(double x) {
  double result = 0.0;
  if (elementary_accurate::log_special_value(x, result) || elementary_quick::common_log(x, result))
    return result;
  return accurate::common_log(x);
}

double arc_sine(double x) {
  double result = 0.0;
  return elementary_quick::arc_sine(x, result) ? result : accurate::arc_sine(x);
}

double arc_cosine(double x) {
  double result = 0.0;
  return elementary_quick::arc_cosine(x, result) ? result : accurate::arc_cosine(x);
}

double arc_tangent(double x) {
  double result = 0.0;
  return elementary_quick::arc_tangent(x, result) ? result : accurate::arc_tangent(x);
}

}  // namespace hoshikaze
