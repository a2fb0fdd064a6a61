/* The plain evaluator of the batch benchmark: what a C programmer would write
   for the same language, a recursive descent over each word, in doubles, with
   the platform's maths library and no rewriting of the text. Its ranks are the
   calculator's: "^" (left to right) above "*", "*" above "/", then "+" and "-"
   left to right, a leading "-" below "^", "*" and "/". It prints "%s=%f" of
   each word; words it cannot read give 0. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static const char *at; /* the read position in the current word */

static double sum(void);

static double perm(double n, double r) {
  double v = 1;
  if (r == 0 || n < r) return 0;
  for (double i = 0; i < r; i++) v *= n - i;
  return v;
}

static double call(const char *name, size_t length, const double *a, int count) {
  static const struct {
    const char *name;
    double (*one)(double);
  } unary[] = {{"sin", sin},     {"cos", cos},   {"tan", tan},   {"asin", asin},
               {"acos", acos},   {"atan", atan}, {"sinh", sinh}, {"cosh", cosh},
               {"ln", log},      {"log10", log10}, {"exp", exp}, {"sqrt", sqrt},
               {"abs", fabs},    {"ceil", ceil}, {"loor", floor}, {"nofunc", NULL}};
  for (size_t i = 0; i < sizeof unary / sizeof unary[0]; i++) {
    if (strlen(unary[i].name) == length && memcmp(unary[i].name, name, length) == 0)
      return unary[i].one ? unary[i].one(a[0]) : a[0];
  }
  if (count >= 2) {
    if (length == 3 && memcmp(name, "pow", 3) == 0) return pow(a[0], a[1]);
    if (length == 3 && memcmp(name, "log", 3) == 0) return log(a[0]) / log(a[1]);
    if (length == 3 && memcmp(name, "sum", 3) == 0) return a[0] + a[1];
    if (length == 1 && name[0] == 'p') return perm(a[0], a[1]);
  }
  return 0;
}

static double primary(void) {
  if (*at == '(') {
    at++;
    double v = sum();
    if (*at == ')') at++;
    return v;
  }
  if (*at >= 'a' && *at <= 'z') {
    const char *name = at;
    while ((*at >= 'a' && *at <= 'z') || (*at >= '0' && *at <= '9')) at++;
    size_t length = (size_t)(at - name);
    double args[4] = {0, 0, 0, 0};
    int count = 0;
    if (*at == '(') {
      at++;
      do {
        double v = sum();
        if (count < 4) args[count++] = v;
      } while (*at == ',' && at++);
      if (*at == ')') at++;
    }
    return call(name, length, args, count);
  }
  char *end;
  double v = strtod(at, &end);
  at = end;
  return v;
}

static double power(void) {
  double v = primary();
  while (*at == '^') {
    at++;
    double e = *at == '-' ? (at++, -primary()) : primary();
    v = pow(v, e);
  }
  return v;
}

static double product(void) {
  double v = power();
  while (*at == '*') {
    at++;
    v *= power();
  }
  return v;
}

static double quotient(void) {
  double v = product();
  while (*at == '/') {
    at++;
    double d = product();
    v = d == 0 ? 0 : v / d;
  }
  return v;
}

static double sum(void) {
  double v;
  if (*at == '-') {
    at++;
    v = -quotient();
  } else {
    if (*at == '+') at++;
    v = quotient();
  }
  while (*at == '+' || *at == '-') {
    char op = *at++;
    double t = quotient();
    v = op == '+' ? v + t : v - t;
  }
  return v;
}

int main(void) {
  static char word[1000];
  while (scanf("%999s", word) == 1) {
    at = word;
    double v = sum();
    printf("%s=%f\n", word, v);
  }
  return 0;
}
