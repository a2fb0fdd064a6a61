// Random words for the differential tests of the reduction's shortcuts:
// groups and calls nested in every way, with odd bytes dropped in, seeded so
// that every platform makes the same words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "limits.hpp"

namespace hoshikaze::testing_support {

// splitmix64: the same words on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15U);
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9U;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBU;
    return z ^ (z >> 31U);
  }
  std::size_t below(std::size_t count) { return static_cast<std::size_t>(next() % count); }
  bool percent(std::size_t chance) { return below(100) < chance; }
  template <std::size_t count>
  const char* pick(const char* const (&items)[count]) {
    return items[below(count)];
  }

 private:
  std::uint64_t state_;
};

inline constexpr const char* numbers[] = {"1",    "2.5", "0.5", "3",     "10",
                                          "7.25", "0",   "12",  "0.001", "-1"};
inline constexpr const char* operators[] = {"+", "-", "*", "/", "^"};
// Functions of one argument and of two, and names no function bears.
inline constexpr const char* call_names[] = {"sin", "abs", "roff", "sqrt", "not", "exp",   "pow",
                                             "log", "p",   "c",    "sum",  "and", "xor",   "foo",
                                             "x",   "pi",  "ab",   "s1n",  "_",   "log10", "floor"};
// Names without "(", closed as a call by the next ")".
inline constexpr const char* bare_names[] = {"ab", "x", "pi", "sin", "abs", "s1n", "p"};
// Bytes dropped into a word at random: commas and parentheses in odd places,
// signs, points, letters, and bytes the check refuses.
inline constexpr const char* odd_pieces[] = {",", ",", ")", ")", "(",        "-", "+",  ".",
                                             "x", "2", "A", "=", "\x81\x40", "%", ",(", "),"};

// Groups and calls nested in every way, argument lists of up to four (some
// empty), names with and without "(", signs and operators between terms.
inline void nested_word(Random& random, int depth, std::string& word) {
  const std::size_t terms = 1 + random.below(3);
  for (std::size_t term = 0; term < terms; ++term) {
    if (term > 0)
      word += random.pick(operators);
    else if (random.percent(20))
      word += random.percent(50) ? "-" : "+";
    const std::size_t kind = depth < 5 ? random.below(12) : 0;
    if (kind < 3) {
      word += random.pick(numbers);
    } else if (kind < 6) {
      word += '(';
      nested_word(random, depth + 1, word);
      word += ')';
    } else if (kind < 11) {
      word += random.pick(call_names);
      word += '(';
      const std::size_t arguments = 1 + random.below(4);
      for (std::size_t argument = 0; argument < arguments; ++argument) {
        if (argument > 0)
          word += ',';
        if (!random.percent(5))
          nested_word(random, depth + 1, word);
      }
      word += ')';
    } else {
      word += random.pick(bare_names);
    }
    if (kind >= 3 && random.percent(15)) {
      word += '^';  // a value as a base, often a negative one
      word += random.pick(numbers);
    }
  }
}

// A nested word, now and then with odd bytes dropped in or characters cut out,
// or several joined up to the longest text the reduction is handed.
inline std::string random_word(Random& random) {
  std::string word;
  const bool long_word = random.percent(3);
  do {
    if (!word.empty())
      word += random.pick(operators);
    nested_word(random, 0, word);
  } while (long_word && word.size() < 700 + random.below(300));
  if (random.percent(40)) {
    for (std::size_t edits = 1 + random.below(3); edits > 0; --edits) {
      const std::size_t at = random.below(word.size() + 1);
      if (random.percent(70))
        word.insert(at, random.pick(odd_pieces));
      else if (at < word.size())
        word.erase(at, 1 + random.below(3));
    }
  }
  if (word.size() > max_text_length)
    word.resize(max_text_length);
  return word;
}

}  // namespace hoshikaze::testing_support
