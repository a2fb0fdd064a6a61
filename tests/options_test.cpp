// The command line as parse_options reads it, the help and the usage errors
// in each language, and the history file's rule.
#include "console/options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/history_file.hpp"
#include "console/output.hpp"
#include "console/text_output.hpp"
#include "reduce/apply_function.hpp"

namespace hoshikaze {
namespace {

struct CommandLineCase {
  std::vector<const char*> arguments;  // after the program's name
  bool accepted;
  int first_expression;  // index in argv, the program's name being 0
  bool quiet;
  Encoding encoding;
};

const CommandLineCase command_line_cases[] = {
    {{}, true, 1, false, Encoding::automatic},
    {{"1+2", "3"}, true, 1, false, Encoding::automatic},
    {{"-q"}, true, 2, true, Encoding::automatic},
    {{"--quiet", "1+2"}, true, 2, true, Encoding::automatic},
    // Options come first: one after an expression is an expression.
    {{"1+2", "-q"}, true, 1, false, Encoding::automatic},
    {{"--", "-q"}, true, 2, false, Encoding::automatic},
    // A minus sign that starts a number or a group starts an expression.
    {{"-2*3"}, true, 1, false, Encoding::automatic},
    {{"-.5"}, true, 1, false, Encoding::automatic},
    {{"-(1)"}, true, 1, false, Encoding::automatic},
    {{"-"}, true, 1, false, Encoding::automatic},
    {{"--encoding=utf-8"}, true, 2, false, Encoding::utf8},
    {{"--encoding", "sjis", "1"}, true, 3, false, Encoding::sjis},
    {{"--encoding=utf-8", "--encoding=sjis"}, true, 3, false, Encoding::sjis},  // the last wins
    // The usual names of both, in any case.
    {{"--encoding=UTF-8"}, true, 2, false, Encoding::utf8},
    {{"--encoding=utf8"}, true, 2, false, Encoding::utf8},
    {{"--encoding", "Utf8"}, true, 3, false, Encoding::utf8},
    {{"--encoding=SJIS"}, true, 2, false, Encoding::sjis},
    {{"--encoding=Shift_JIS"}, true, 2, false, Encoding::sjis},
    {{"--encoding=cp932"}, true, 2, false, Encoding::sjis},
    {{"--encoding=MS932"}, true, 2, false, Encoding::sjis},
    {{"--encoding=Windows-31J"}, true, 2, false, Encoding::sjis},
    {{"--encoding=utf_8"}, false, 0, false, Encoding::automatic},
    {{"--encoding=shift-jis"}, false, 0, false, Encoding::automatic},
    {{"--encoding=utf-8x"}, false, 0, false, Encoding::automatic},
    {{"--encoding="}, false, 0, false, Encoding::automatic},
    {{"--encoding"}, false, 0, false, Encoding::automatic},
    {{"--quiet=1"}, false, 0, false, Encoding::automatic},
    {{"--qui"}, false, 0, false, Encoding::automatic},  // no abbreviations
    {{"-x"}, false, 0, false, Encoding::automatic},
    {{"-qq"}, false, 0, false, Encoding::automatic},
    {{"-sin(1)"}, false, 0, false, Encoding::automatic},  // needs "--" before it
};

TEST(ParseOptionsTest, CommandLines) {
  for (const CommandLineCase& row : command_line_cases) {
    std::vector<const char*> argv{"hoshikaze"};
    argv.insert(argv.end(), row.arguments.begin(), row.arguments.end());
    std::string line;
    for (const char* argument : row.arguments)
      line += std::string(argument) + " ";
    SCOPED_TRACE(line);
    testing::internal::CaptureStderr();
    const bool accepted = parse_options(static_cast<int>(argv.size()), argv.data());
    const std::string error = testing::internal::GetCapturedStderr();
    ASSERT_EQ(accepted, row.accepted);
    if (!accepted) {
      EXPECT_EQ(error.rfind("hoshikaze: ", 0), 0U) << error;
      EXPECT_NE(error.find("\nUsage: hoshikaze [OPTION]... [EXPR]...\n"), std::string::npos);
      continue;
    }
    EXPECT_EQ(error, "");
    EXPECT_EQ(options.first_expression, row.first_expression);
    EXPECT_EQ(options.quiet, row.quiet);
    EXPECT_EQ(options.encoding, row.encoding);
  }
}

TEST(ParseOptionsTest, EachRunStartsFromTheDefaults) {
  const char* with_options[] = {"hoshikaze", "-q", "--no-history", "--help", "--version"};
  ASSERT_TRUE(parse_options(5, with_options));
  EXPECT_TRUE(options.quiet && options.no_history && options.help && options.version);
  const char* without[] = {"hoshikaze"};
  ASSERT_TRUE(parse_options(1, without));
  EXPECT_FALSE(options.quiet || options.no_history || options.help || options.version);
}

constexpr MessageLanguage every_language[] = {
    MessageLanguage::english, MessageLanguage::japanese_utf8, MessageLanguage::japanese_sjis};

std::string help_in(MessageLanguage language) {
  testing::internal::CaptureStdout();
  write_help(language);
  flush_output();
  return testing::internal::GetCapturedStdout();
}

TEST(HelpTest, NamesEveryOptionAndEveryFunctionWithItsDescription) {
  for (const MessageLanguage language : every_language) {
    SCOPED_TRACE(static_cast<int>(language));
    const std::string help = help_in(language);
    EXPECT_EQ(help.rfind(std::string(command_line_text(TextId::usage, language)), 0), 0U);
    for (const char* name : {"  -q, --quiet ", "      --encoding=ENCODING ", "      --no-history ",
                             "  -h, --help ", "      --version ", "HOSHIKAZE_HISTORY"})
      EXPECT_NE(help.find(name), std::string::npos) << name;
    // One line a function, in the library's order, its call and then its description.
    std::size_t from = 0;
    for (std::size_t row = 0; row < function_count(); ++row) {
      const FunctionDescription function = describe_function(row);
      const std::string call =
          "\n  " + std::string(function.name) + "(" + std::string(function.parameters) + ") ";
      SCOPED_TRACE(call);
      const std::size_t at = help.find(call, from);
      ASSERT_NE(at, std::string::npos);
      const std::size_t end = help.find('\n', at + 1);
      const std::size_t text_at = help.find_first_not_of(' ', at + call.size());
      EXPECT_EQ(help.substr(text_at, end - text_at),
                command_line_text(function.description, language));
      from = end;
    }
  }
}

TEST(HelpTest, JapaneseHelpIsTheSameTextInEitherEncoding) {
  const std::string utf8 = help_in(MessageLanguage::japanese_utf8);
  const std::string sjis = help_in(MessageLanguage::japanese_sjis);
  EXPECT_NE(utf8, sjis);
  // Line for line the same layout: as many lines, and the ASCII part of each the same.
  const auto ascii_lines = [](const std::string& text) {
    std::string kept;
    bool trail = false;  // the second byte of a Shift_JIS pair may be ASCII
    for (const char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x80 && !trail)
        kept += c;
      trail = !trail && ((byte >= 0x81 && byte <= 0x9f) || (byte >= 0xe0 && byte <= 0xfc));
    }
    return kept;
  };
  const auto utf8_ascii = [](const std::string& text) {
    std::string kept;
    for (const char c : text) {
      if (static_cast<unsigned char>(c) < 0x80)
        kept += c;
    }
    return kept;
  };
  EXPECT_EQ(ascii_lines(sjis), utf8_ascii(utf8));
}

TEST(HelpTest, UsageErrorsInTheLanguageGiven) {
  struct ErrorCase {
    const char* argument;
    TextId reason;
  };
  const ErrorCase rows[] = {
      {"--frobnicate", TextId::unknown_option},
      {"--quiet=1", TextId::option_takes_no_value},
      {"--encoding", TextId::option_needs_a_value},
      {"--encoding=latin1", TextId::unknown_encoding},
  };
  // The language as parse_options asks for it, one source a language.
  const MessageLanguageSource sources[] = {
      [] { return MessageLanguage::english; },
      [] { return MessageLanguage::japanese_utf8; },
      [] { return MessageLanguage::japanese_sjis; },
  };
  for (const MessageLanguageSource source : sources) {
    const MessageLanguage language = source();
    for (const ErrorCase& row : rows) {
      SCOPED_TRACE(std::string(row.argument) + " " + std::to_string(static_cast<int>(language)));
      const char* argv[] = {"hoshikaze", row.argument};
      testing::internal::CaptureStderr();
      EXPECT_FALSE(parse_options(2, argv, source));
      const std::string error = testing::internal::GetCapturedStderr();
      std::string expected = std::string(command_line_text(row.reason, language)) + " '" +
                             (row.reason == TextId::unknown_encoding ? "latin1" : row.argument) +
                             "'\n";
      if (row.reason == TextId::unknown_encoding)
        expected += command_line_text(TextId::known_encodings, language);
      expected += command_line_text(TextId::usage, language);
      EXPECT_EQ(error, expected);
    }
  }
}

struct HistoryCase {
  const char* variable;  // HOSHIKAZE_HISTORY; nullptr: unset
  const char* home;      // HOME; nullptr: unset
  bool no_history;
  std::string expected;
};

const HistoryCase history_cases[] = {
    {nullptr, "/home/user", false, "/home/user/.hoshikaze_history"},
    {nullptr, "/home/user/", false, "/home/user/.hoshikaze_history"},
    {nullptr, "/", false, "/.hoshikaze_history"},
    {nullptr, "", false, ""},
    {nullptr, nullptr, false, ""},
    {"/tmp/calc_history", "/home/user", false, "/tmp/calc_history"},
    {"relative_history", nullptr, false, "relative_history"},
    {"", "/home/user", false, ""},  // set but empty: none
    {nullptr, "/home/user", true, ""},
    {"/tmp/calc_history", "/home/user", true, ""},
};

TEST(HistoryFileTest, PathFromTheEnvironment) {
  for (const HistoryCase& row : history_cases) {
    SCOPED_TRACE(std::string(row.variable != nullptr ? row.variable : "(unset)") + " " +
                 (row.home != nullptr ? row.home : "(unset)"));
    EXPECT_EQ(history_file_path(row.variable, row.home, row.no_history), row.expected);
  }
}

}  // namespace
}  // namespace hoshikaze
