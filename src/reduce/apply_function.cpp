// apply_function: one const table of {name, arguments, counting loop, the
// help's parameters and description, handler} rows in the fixed order of
// the library, found by the whole, case-sensitive name (no two rows share one:
// the name index is not built otherwise). Each handler evaluates its own
// argument texts, since their order and number are visible through the
// messages those evaluations write.
#include "reduce/apply_function.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "arith/elementary.hpp"
#include "arith/evaluate_flat.hpp"
#include "arith/extended_steps.hpp"
#include "arith/power.hpp"
#include "buffers.hpp"
#include "console/text_output.hpp"
#include "reduce/store_result.hpp"

namespace hoshikaze {
namespace {

constexpr double not_a_value = std::numeric_limits<double>::quiet_NaN();

// The counting loops of "factorial", "p" and "c" step their counters down by
// one. All the loops of one expression together may take this many steps,
// counted in integers as they are run: a counter or divisor of 2^54 or more
// does not move when 1 is taken off, and a loop over it must pay all the same.
// A loop whose arguments say it may need more than are left is a value error
// at once, so that every expression ends quickly.
constexpr std::uint32_t max_loop_steps = std::uint32_t{1} << 24;
std::uint32_t loop_steps_left = max_loop_steps;

// Whether a loop of at most `needed` steps may start; NaN may not.
bool may_loop(double needed) {
  return needed <= static_cast<double>(loop_steps_left);
}

// Pays for the step just taken; false, and the loop's value is lost, when the
// budget was spent before it.
bool take_loop_step() {
  if (loop_steps_left == 0)
    return false;
  --loop_steps_left;
  return true;
}

// The arguments as terms already cut, while compute_with_terms runs; else
// nullptr, and the arguments are the texts in arg1 and arg2.
const Terms* argument_terms = nullptr;

double a() {
  if (argument_terms != nullptr)
    return evaluate_terms(argument_terms[0]);
  return evaluate_flat({arg1, work_text_length(arg1)});
}
double b() {
  if (argument_terms != nullptr)
    return evaluate_terms(argument_terms[1]);
  return evaluate_flat({arg2, work_text_length(arg2)});
}
double truth(bool value) {
  return value ? 1.0 : 0.0;
}

// One loop step, formed in extended precision and rounded to double when stored.
double times(double x, double y) {
  return extended_product(x, y);
}

double factorial() {
  const double x = a();
  if (x < 2)
    return truth(x == 0 || x == 1);  // 1.5 and negatives give 0
  if (!may_loop(x - 1))
    return not_a_value;
  double product = x;
  for (double counter = x; counter >= 2 && std::isfinite(product); counter -= 1) {
    product = times(counter - 1, product);
    if (!take_loop_step())
      return not_a_value;
  }
  return product;  // 2.5 gives 2.5 * 1.5: the factors run down to the first below 2
}

double permutation() {
  const double n = a();
  const double r = b();
  if (n < r || n < 1 || r < 1)
    return 0.0;  // so p(5,0) is 0
  if (!may_loop(r - 1))
    return not_a_value;
  double product = n;
  double factor = n - 1;
  for (double counter = r; counter >= 2 && std::isfinite(product); counter -= 1) {
    product = times(product, factor);
    factor -= 1;
    if (!take_loop_step())
      return not_a_value;
  }
  return product;
}

// Deliberately not the binomial coefficient: its own loop ends with a halving,
// so c(4,2) is 6 but c(4,4) is 0.5 and c(3,5) 0.15.
double combination() {
  const double n = a();
  const double r = b();
  if (n < 1 || r < 1)
    return r == 1 ? n : truth(r == 0);
  if (!may_loop(std::fmin(n - 1, r)))
    return not_a_value;
  double value = n;
  double counter = n;
  double divisor = r;
  while (counter >= 2 && divisor >= 1 && std::isfinite(value)) {
    value = extended_product_quotient(counter - 1, value, divisor);
    counter -= 1;
    divisor -= 1;
    if (!take_loop_step())
      return not_a_value;
  }
  return value * 0.5;
}

// Halves go up: c is the ceiling, v the value, each from an evaluation of its own,
// and the result comes from a third.
double round_off() {
  const double c = std::ceil(a());
  const double v = a();
  return std::fabs(c - v) > 0.5 ? std::floor(a()) : std::ceil(a());
}

// "xor" is 1 exactly when one argument is non-zero. Each is tested against zero,
// not their product: an infinite argument times zero would give NaN.
double exclusive_or() {
  const double x = a();
  const double y = b();
  if (x != 0 && y != 0)
    return 0.0;
  const double x_again = a();
  const double y_again = b();
  return truth(x_again != 0 || y_again != 0);
}

struct Hyperbolic {
  double e1;
  double e2;
};

// e^a and e^-a, with the argument evaluated once for each.
Hyperbolic hyperbolic_parts() {
  const double e1 = exponential(a());
  const double e2 = exponential(a() * -1);
  return {e1, e2};
}

// The parameters the help shows, as a byte, so that a row stays 32 bytes.
enum class Parameters : std::uint8_t { a, a_b, n_r };
constexpr std::string_view parameter_names[] = {"a", "a,b", "n,r"};

struct FunctionRow {
  std::string_view name;
  int arguments;          // how many of a and b it may read: 1 or 2
  bool counts;            // a counting loop, whose steps the loop budget pays for
  Parameters parameters;  // for the help
  TextId description;     // for the help: the English row of its one-line description
  double (*compute)();
};
static_assert(sizeof(FunctionRow) == 32, "a row a power of two bytes: its index is a shift");

// clang-format off
using P = Parameters;
constexpr FunctionRow function_table[] = {
    {"nofunc",    1, false, P::a,   TextId::function_nofunc,    [] { return a(); }},
    {"sin",       1, false, P::a,   TextId::function_sin,       [] { return sine(a()); }},
    {"cos",       1, false, P::a,   TextId::function_cos,       [] { return cosine(a()); }},
    {"tan",       1, false, P::a,   TextId::function_tan,       [] { return tangent(a()); }},
    {"ln",        1, false, P::a,   TextId::function_ln,        [] { return natural_log(a()); }},
    {"log10",     1, false, P::a,   TextId::function_log10,     [] { return common_log(a()); }},
    // The logarithm of a to the base b; ln(a) is taken before b is evaluated.
    {"log",       2, false, P::a_b, TextId::function_log,       [] { const double ln_a = natural_log(a()); return ln_a / natural_log(b()); }},
    {"exp",       1, false, P::a,   TextId::function_exp,       [] { return exponential(a()); }},
    // The exponent's text is evaluated first, deliberately.
    {"pow",       2, false, P::a_b, TextId::function_pow,       [] { const double y = b(); return power(a(), y); }},
    {"sqrt",      1, false, P::a,   TextId::function_sqrt,      [] { return std::sqrt(a()); }},
    {"factorial", 1, true,  P::a,   TextId::function_factorial, factorial},
    {"p",         2, true,  P::n_r, TextId::function_p,         permutation},
    {"c",         2, true,  P::n_r, TextId::function_c,         combination},
    // fmod(a, 360) * 2 * 3.141592653: the truncated constant is deliberate.
    {"rtod",      1, false, P::a,   TextId::function_rtod,      [] { return std::fmod(a(), 360.0) * 2 * 3.141592653; }},
    {"abs",       1, false, P::a,   TextId::function_abs,       [] { return std::fabs(a()); }},
    {"roff",      1, false, P::a,   TextId::function_roff,      round_off},
    {"ceil",      1, false, P::a,   TextId::function_ceil,      [] { return std::ceil(a()); }},
    // Four letters, "loor": the library has no "floor".
    {"loor",      1, false, P::a,   TextId::function_loor,      [] { return std::floor(a()); }},
    {"not",       1, false, P::a,   TextId::function_not,       [] { return truth(a() == 0); }},
    // The logical functions evaluate their second argument only when it can matter.
    {"and",       2, false, P::a_b, TextId::function_and,       [] { return truth(a() != 0 && b() != 0); }},
    {"or",        2, false, P::a_b, TextId::function_or,        [] { return truth(a() != 0 || b() != 0); }},
    {"nand",      2, false, P::a_b, TextId::function_nand,      [] { return truth(!(a() != 0 && b() != 0)); }},
    {"nor",       2, false, P::a_b, TextId::function_nor,       [] { return truth(!(a() != 0 || b() != 0)); }},
    {"xor",       2, false, P::a_b, TextId::function_xor,       exclusive_or},
    {"asin",      1, false, P::a,   TextId::function_asin,      [] { return arc_sine(a()); }},
    {"acos",      1, false, P::a,   TextId::function_acos,      [] { return arc_cosine(a()); }},
    {"atan",      1, false, P::a,   TextId::function_atan,      [] { return arc_tangent(a()); }},
    {"cosec",     1, false, P::a,   TextId::function_cosec,     [] { return 1 / sine(a()); }},
    {"sec",       1, false, P::a,   TextId::function_sec,       [] { return 1 / cosine(a()); }},
    // The reciprocal of the tangent, not cosine over sine.
    {"cot",       1, false, P::a,   TextId::function_cot,       [] { return 1 / tangent(a()); }},
    {"sinh",      1, false, P::a,   TextId::function_sinh,      [] { const Hyperbolic h = hyperbolic_parts(); return (h.e1 - h.e2) * 0.5; }},
    {"cosh",      1, false, P::a,   TextId::function_cosh,      [] { const Hyperbolic h = hyperbolic_parts(); return (h.e1 + h.e2) * 0.5; }},
    {"sum",       2, false, P::a_b, TextId::function_sum,       [] { const double x = a(); return x + b(); }},
};
// clang-format on

// The parameters name as many arguments as the function reads.
static_assert(
    [] {
      for (const FunctionRow& row : function_table) {
        int commas = 0;
        for (const char c : parameter_names[static_cast<std::size_t>(row.parameters)])
          commas += c == ',' ? 1 : 0;
        if (commas + 1 != row.arguments)
          return false;
      }
      return true;
    }(),
    "each row's parameters match its number of arguments");

constexpr std::size_t longest_name = [] {
  std::size_t longest = 0;
  for (const FunctionRow& row : function_table)
    longest = std::max(longest, row.name.size());
  return longest;
}();

// A name's first eight bytes as one number, the first in the lowest bits.
constexpr std::uint64_t name_key(std::string_view name) {
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < name.size() && i < 8; ++i)
    key |= std::uint64_t{static_cast<unsigned char>(name[i])} << (8 * i);
  return key;
}

// The rows by a hash of their names, so that a name is compared with one row
// at most: a multiplier, found when the program is compiled, under which no
// two names share a slot.
constexpr std::size_t name_slots = 128;  // a power of two, about four times the rows
constexpr std::uint8_t empty_slot = 0xFF;
static_assert(std::size(function_table) < empty_slot);

struct NameIndex {
  std::uint64_t multiplier;
  std::uint8_t rows[name_slots];
  std::uint64_t keys[std::size(function_table)];
};

constexpr std::size_t name_slot(std::uint64_t key, std::size_t length, std::uint64_t multiplier) {
  return static_cast<std::size_t>(((key ^ (std::uint64_t{length} << 59U)) * multiplier) >> 57U);
}
static_assert(name_slots == std::size_t{1} << (64 - 57));

constexpr NameIndex name_index = [] {
  for (std::uint64_t multiplier = 0x9E3779B97F4A7C15;; multiplier += 0x5851F42D4C957F2E) {
    NameIndex index{};
    index.multiplier = multiplier;
    for (std::uint8_t& row : index.rows)
      row = empty_slot;
    bool apart = true;
    for (std::size_t row = 0; row < std::size(function_table) && apart; ++row) {
      const std::string_view name = function_table[row].name;
      index.keys[row] = name_key(name);
      std::uint8_t& slot = index.rows[name_slot(index.keys[row], name.size(), multiplier)];
      apart = slot == empty_slot;  // two rows of one name would share a slot too
      slot = static_cast<std::uint8_t>(row);
    }
    if (apart)
      return index;
  }
}();

// The row whose name is `name`, whole and case-sensitive; nullptr if none.
const FunctionRow* find_function(std::string_view name) {
  if (name.empty() || name.size() > longest_name)
    return nullptr;
  const std::uint64_t key = name_key(name);
  const std::uint8_t row = name_index.rows[name_slot(key, name.size(), name_index.multiplier)];
  if (row == empty_slot)
    return nullptr;
  const FunctionRow& candidate = function_table[row];
  // The key holds the first eight bytes; only "factorial" has more.
  if (name_index.keys[row] != key || candidate.name.size() != name.size() ||
      (name.size() > 8 && candidate.name.substr(8) != name.substr(8)))
    return nullptr;
  return &candidate;
}

}  // namespace

FunctionRef find_function_row(std::string_view name) {
  const FunctionRow* row = find_function(name);
  if (row == nullptr)
    return {-1, 0, false};
  return {static_cast<int>(row - function_table), row->arguments, row->counts};
}

std::size_t function_count() {
  return std::size(function_table);
}

FunctionDescription describe_function(std::size_t row) {
  const FunctionRow& function = function_table[row];
  return {function.name, parameter_names[static_cast<std::size_t>(function.parameters)],
          function.description};
}

double compute_with_terms(int row, const Terms& first, const Terms& second) {
  const Terms arguments[] = {first, second};
  argument_terms = arguments;
  const double value = function_table[row].compute();
  argument_terms = nullptr;
  return value;
}

void reset_loop_budget() {
  loop_steps_left = max_loop_steps;
}

std::size_t apply_function() {
  result_text[0] = '\0';
  // Only a name of at most longest_name characters can match, so no more are measured;
  // byte by byte, as the name has only just been written.
  std::size_t length = 0;
  while (length <= longest_name && func_name[length] != '\0')
    ++length;
  if (length == 0)
    return 0;
  if (const FunctionRow* row = find_function({func_name, length}))
    return store_result(row->compute());
  write_text_with_detail(TextId::unknown_function, func_name);
  return 0;
}

}  // namespace hoshikaze
