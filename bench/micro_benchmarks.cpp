// Microbenchmarks of the arithmetic core and the reduction, each on typical
// texts and on the costliest 999-character texts we could construct: the most
// terms, the deepest nesting, the most splices and rescans. None of the texts
// makes the calculator write a message, so the benchmark output stays clean.
#include <benchmark/benchmark.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "arith/elementary.hpp"
#include "arith/evaluate_flat.hpp"
#include "arith/number_text.hpp"
#include "arith/power.hpp"
#include "arith/power_of_positive.hpp"
#include "buffers.hpp"
#include "check/check_expression.hpp"
#include "reduce/evaluate_expression.hpp"
#include "reduce/reduce_parentheses.hpp"

namespace {

using hoshikaze::max_text_length;

// `unit` repeated as often as it fits in `length` characters, after `prefix`.
std::string repeated(std::string_view prefix, std::string_view unit, std::size_t length) {
  std::string text(prefix);
  while (text.size() + unit.size() <= length)
    text += unit;
  return text;
}

// `depth` openings around `core`, closed again: the deepest nesting that fits.
std::string nested(std::string_view open, std::string_view core, std::string_view close) {
  const std::size_t depth = (max_text_length - core.size()) / (open.size() + close.size());
  std::string text;
  for (std::size_t i = 0; i < depth; ++i)
    text += open;
  text += core;
  for (std::size_t i = 0; i < depth; ++i)
    text += close;
  return text;
}

// Every term a different operator, so that each pass of every sweep has work.
std::string most_terms() {
  std::string text = "2";
  constexpr std::string_view operators = "+*-/^";
  for (std::size_t i = 0; text.size() + 2 <= max_text_length; ++i) {
    text += operators[i % operators.size()];
    text += static_cast<char>('1' + i % 9);
  }
  return text;
}

struct Case {
  std::string name;
  std::string text;
};

void register_text_cases(const char* family, void (*run)(benchmark::State&, const std::string&),
                         const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const std::string label =
        std::string(family) + "/" + c.name + "/" + std::to_string(c.text.size());
    benchmark::RegisterBenchmark(label.c_str(), run, c.text);
  }
}

void run_parse_number(benchmark::State& state, const std::string& text) {
  for (auto _ : state)
    benchmark::DoNotOptimize(hoshikaze::parse_number(text));
}

void run_evaluate_flat(benchmark::State& state, const std::string& text) {
  for (auto _ : state)
    benchmark::DoNotOptimize(hoshikaze::evaluate_flat(text));
}

// The reduction rewrites `expression`, so each iteration starts from a fresh copy.
void run_reduce_parentheses(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    std::memcpy(hoshikaze::expression, text.c_str(), text.size() + 1);
    benchmark::DoNotOptimize(hoshikaze::reduce_parentheses());
    benchmark::ClobberMemory();
  }
}

// What one accepted word costs between reading it and writing its result line.
void run_whole_word(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    std::memcpy(hoshikaze::expression, text.c_str(), text.size() + 1);
    benchmark::DoNotOptimize(hoshikaze::check_expression(hoshikaze::expression, text.size()));
    // Directly where the word is of the plain form, else by the reduction.
    double value = 0.0;
    benchmark::DoNotOptimize(hoshikaze::evaluate_expression(value));
    benchmark::DoNotOptimize(value);
  }
}

void run_format_number(benchmark::State& state, double value) {
  for (auto _ : state)
    benchmark::DoNotOptimize(hoshikaze::format_number(value));
}

// 64 arguments spread over [low, high] by the golden ratio, so that neighbours
// differ: neither the branch predictor nor the compiler sees one constant
// argument, and the quick phase's occasional fallback is counted at its rate.
std::vector<double> spread(double low, double high) {
  std::vector<double> arguments;
  double fraction = 0.5;
  for (int i = 0; i < 64; ++i) {
    fraction += 0.6180339887498949;
    fraction -= std::floor(fraction);
    arguments.push_back(low + (high - low) * fraction);
  }
  return arguments;
}

void run_elementary(benchmark::State& state, double (*function)(double),
                    const std::vector<double>& arguments) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(function(arguments[i]));
    i = (i + 1) % arguments.size();
  }
}

void run_power(benchmark::State& state, double (*function)(double, double)) {
  const std::vector<double> bases = spread(0.1, 10.0);
  const std::vector<double> exponents = spread(-3.0, 3.0);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(function(bases[i], exponents[(i * 7) % exponents.size()]));
    i = (i + 1) % bases.size();
  }
}

// run_power's operands, with the share of them that the quick phase of
// power_of_positive settles as the counter "quick_hits".
void run_power_with_hits(benchmark::State& state, double (*function)(double, double)) {
  run_power(state, function);
  const std::vector<double> bases = spread(0.1, 10.0);
  const std::vector<double> exponents = spread(-3.0, 3.0);
  int hits = 0;
  for (std::size_t i = 0; i < bases.size(); ++i) {
    double result = 0.0;
    hits += hoshikaze::quick_phase::power_of_positive(bases[i],
                                                      exponents[(i * 7) % exponents.size()], result)
                ? 1
                : 0;
  }
  state.counters["quick_hits"] = static_cast<double>(hits) / static_cast<double>(bases.size());
}

// "^" and "pow" as the evaluator calls them, beside the platform's pow: whole
// exponents from -8 to 8 and fractional ones in [-3, 3], over bases in [0.1, 10].
double platform_pow(double a, double b) {
  return std::pow(a, b);
}

void run_whole_power(benchmark::State& state, double (*function)(double, double)) {
  const std::vector<double> bases = spread(0.1, 10.0);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(function(bases[i], static_cast<double>((i * 7) % 17) - 8.0));
    i = (i + 1) % bases.size();
  }
}

void register_power_cases() {
  benchmark::RegisterBenchmark("power/fractional", run_power, hoshikaze::power);
  benchmark::RegisterBenchmark("power/fractional_platform_pow", run_power, platform_pow);
  benchmark::RegisterBenchmark("power/whole", run_whole_power, hoshikaze::power);
  benchmark::RegisterBenchmark("power/whole_platform_pow", run_whole_power, platform_pow);
}

// The share of the arguments on which a quick phase settles the rounding, as
// the counter "quick_hits" of the benchmark that times its function.
double quick_hit_share(bool (*quick)(double, double&), const std::vector<double>& arguments) {
  int hits = 0;
  for (const double x : arguments) {
    double result = 0.0;
    hits += quick(x, result) ? 1 : 0;
  }
  return static_cast<double>(hits) / static_cast<double>(arguments.size());
}

void run_elementary_with_hits(benchmark::State& state, double (*function)(double),
                              const std::vector<double>& arguments, double hits) {
  run_elementary(state, function, arguments);
  state.counters["quick_hits"] = hits;
}

// Each function with its quick phase, its double-double path alone
// ("elementary_accurate"), and the platform's own ("elementary_platform") on
// the same arguments, over typical arguments.
void register_elementary_cases() {
  namespace accurate = hoshikaze::accurate;
  namespace quick = hoshikaze::quick_phase;
  struct Function {
    const char* name;
    double (*compute)(double);
    double (*accurate)(double);
    bool (*quick)(double, double&);
    double (*platform)(double);
    std::vector<double> arguments;
  };
  std::vector<double> logarithm_arguments = spread(-12.0, 12.0);
  for (double& x : logarithm_arguments)
    x = std::exp(x);
  // The platform's functions through plain pointers, as hoshikaze's are called.
  static constexpr double (*platform_sin)(double) = [](double x) { return std::sin(x); };
  static constexpr double (*platform_cos)(double) = [](double x) { return std::cos(x); };
  static constexpr double (*platform_tan)(double) = [](double x) { return std::tan(x); };
  static constexpr double (*platform_exp)(double) = [](double x) { return std::exp(x); };
  static constexpr double (*platform_log)(double) = [](double x) { return std::log(x); };
  static constexpr double (*platform_log10)(double) = [](double x) { return std::log10(x); };
  static constexpr double (*platform_asin)(double) = [](double x) { return std::asin(x); };
  static constexpr double (*platform_acos)(double) = [](double x) { return std::acos(x); };
  static constexpr double (*platform_atan)(double) = [](double x) { return std::atan(x); };
  const std::vector<Function> functions = {
      {"sin", hoshikaze::sine, accurate::sine, quick::sine, platform_sin, spread(-10.0, 10.0)},
      {"cos", hoshikaze::cosine, accurate::cosine, quick::cosine, platform_cos,
       spread(-10.0, 10.0)},
      {"tan", hoshikaze::tangent, accurate::tangent, quick::tangent, platform_tan,
       spread(-10.0, 10.0)},
      {"exp", hoshikaze::exponential, accurate::exponential, quick::exponential, platform_exp,
       spread(-20.0, 20.0)},
      {"ln", hoshikaze::natural_log, accurate::natural_log, quick::natural_log, platform_log,
       logarithm_arguments},
      {"log10", hoshikaze::common_log, accurate::common_log, quick::common_log, platform_log10,
       logarithm_arguments},
      {"asin", hoshikaze::arc_sine, accurate::arc_sine, quick::arc_sine, platform_asin,
       spread(-1.0, 1.0)},
      {"acos", hoshikaze::arc_cosine, accurate::arc_cosine, quick::arc_cosine, platform_acos,
       spread(-1.0, 1.0)},
      {"atan", hoshikaze::arc_tangent, accurate::arc_tangent, quick::arc_tangent, platform_atan,
       spread(-10.0, 10.0)},
  };
  for (const Function& f : functions) {
    const double hits = quick_hit_share(f.quick, f.arguments);
    benchmark::RegisterBenchmark((std::string("elementary/") + f.name).c_str(),
                                 run_elementary_with_hits, f.compute, f.arguments, hits);
    benchmark::RegisterBenchmark((std::string("elementary_platform/") + f.name).c_str(),
                                 run_elementary, f.platform, f.arguments);
    benchmark::RegisterBenchmark((std::string("elementary_accurate/") + f.name).c_str(),
                                 run_elementary, f.accurate, f.arguments);
  }
  benchmark::RegisterBenchmark("elementary/power", run_power_with_hits,
                               hoshikaze::power_of_positive);
  benchmark::RegisterBenchmark("elementary_accurate/power", run_power, accurate::power_of_positive);
}

const std::vector<Case>& worst_words() {
  static const std::vector<Case> cases = {
      {"deepest_groups", nested("(", "1", ")")},
      // Values that stay one character long: a longer value text would not fit.
      {"deepest_calls", nested("abs(", "1", ")")},
      {"deepest_two_argument_calls", nested("sum(1,", "1", ")")},
      // Each reduction at the top resumes at the start and reads everything before it again.
      {"groups_rescanned", repeated("(1)", "+(1)", max_text_length)},
      {"calls_rescanned", repeated("abs(1)", "+abs(1)", max_text_length)},
      {"digits_rejoined", repeated("", "(1)", max_text_length)},
      {"group_of_most_terms", "(" + most_terms().substr(0, max_text_length - 2) + ")"},
  };
  return cases;
}

}  // namespace

int main(int argc, char** argv) {
  register_text_cases("parse_number", run_parse_number,
                      {{"integer", "15120"},
                       {"fraction", "1.5"},
                       {"number_text", "-0.250000000"},
                       {"worst_integer_digits", std::string(max_text_length, '7')},
                       {"worst_fraction_digits", "0." + std::string(max_text_length - 2, '3')}});

  for (const auto& [name, value] :
       std::vector<std::pair<const char*, double>>{{"whole", 15120.0},
                                                   {"fraction", 1.0 / 3.0},
                                                   {"ten_digits", -2147483647.75},
                                                   {"small_fraction", 0.000123456789},
                                                   {"nine_integer_digits", 123456789.25},
                                                   {"worst_largest_double", DBL_MAX}}) {
    benchmark::RegisterBenchmark((std::string("format_number/") + name).c_str(), run_format_number,
                                 value);
  }

  register_text_cases("evaluate_flat", run_evaluate_flat,
                      {{"short", "1.5+2*3-4/5"},
                       {"number_texts", "0.841470984-0.692895821+4^0.522878745"},
                       {"worst_most_terms", most_terms()},
                       {"worst_longest_numbers", repeated("1.5", "+12345678.5", max_text_length)}});

  std::vector<Case> reductions = {
      {"banner_first", "(sin(1.23)-cos(2.34)+4)^(abs(log10(0.3)))"},
      {"banner_second", "p(9,5)"},
  };
  for (const Case& c : worst_words())
    reductions.push_back({"worst_" + c.name, c.text});
  register_text_cases("reduce_parentheses", run_reduce_parentheses, reductions);
  std::vector<Case> words = worst_words();
  // The longest counting loop an expression may run, 2^24 - 1 steps of "c" (its
  // loops share one budget of 2^24 steps), far beyond any of the texts above.
  words.push_back({"longest_counting_loop", "c(16777216,16777216)"});
  // A divisor of 2^54 stands still when 1 is taken off: the loop runs until its
  // counter is spent, 2^24 - 1 steps, and pays for each of them. The costliest
  // 999-character word we could construct is such a loop and rescans after it.
  words.push_back({"counting_loop_with_a_divisor_standing_still", "c(2^24,2^54)"});
  words.push_back(
      {"longest_counting_loop_then_rescans", repeated("c(2^24,2^54)", "+abs(1)", max_text_length)});
  register_text_cases("whole_word", run_whole_word, words);

  register_elementary_cases();
  register_power_cases();

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
