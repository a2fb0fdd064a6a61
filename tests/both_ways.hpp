// The differential tests' comparison: every word run two ways, everything each
// way leaves compared, the output included.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/output.hpp"
#include "test_support.hpp"

namespace hoshikaze::testing_support {

// Runs every word both ways, `run(word, false)` and `run(word, true)`, each
// returning an Outcome (comparable, printable, with a std::string `output`
// that this fills in), and returns the number of words on which the two
// disagree, reporting the first `reports` under the ways' names. One capture
// for them all: a capture for each word would take longer than the runs, and
// far longer under Wine; a line of its own ends each run's output, "\x01",
// which no message holds.
template <typename Outcome, typename Run>
int disagreements_between(const std::vector<std::string>& words, Run run,
                          std::string_view first_way, std::string_view second_way,
                          int reports = 3) {
  constexpr std::string_view end_of_output = "\x01\n";
  std::vector<Outcome> first;
  std::vector<Outcome> second;
  const std::string output = captured_output([&] {
    for (const std::string& word : words) {
      first.push_back(run(word, false));
      write_output(end_of_output);
      second.push_back(run(word, true));
      write_output(end_of_output);
    }
  });
  std::size_t from = 0;
  const auto next_output = [&] {
    const std::size_t end = output.find(end_of_output, from);
    std::string text = output.substr(from, end - from);
    from = end + end_of_output.size();
    return text;
  };
  int disagreements = 0;
  for (std::size_t i = 0; i < words.size(); ++i) {
    first[i].output = next_output();
    second[i].output = next_output();
    if (first[i] == second[i])
      continue;
    if (++disagreements <= reports)
      ADD_FAILURE() << "word '" << words[i] << "'\n  " << first_way << ": "
                    << testing::PrintToString(first[i]) << "\n  " << second_way << ": "
                    << testing::PrintToString(second[i]);
  }
  return disagreements;
}

}  // namespace hoshikaze::testing_support
