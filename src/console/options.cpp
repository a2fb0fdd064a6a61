// parse_options over one table of option rows; the help text is written from
// the same rows, so that an option and its description cannot drift apart.
#include "console/options.hpp"

#include <cstring>
#include <span>
#include <string_view>

#include "console/output.hpp"
#include "console/text_output.hpp"
#include "text/ascii_case.hpp"

namespace hoshikaze {

Options options;

namespace {

struct EncodingName {
  std::string_view name;
  Encoding encoding;
};

// The names the encodings go by elsewhere (iconv, Java, the IANA registry),
// matched without regard to case; the usage error lists them in this order.
constexpr EncodingName encoding_names[] = {
    {"utf-8", Encoding::utf8},        // the IANA name
    {"utf8", Encoding::utf8},         // as locale names spell it
    {"sjis", Encoding::sjis},         // this program's own short name
    {"shift_jis", Encoding::sjis},    // the IANA name of the standard form
    {"cp932", Encoding::sjis},        // iconv's name of the Windows form, which is the one used
    {"ms932", Encoding::sjis},        // Java's
    {"windows-31j", Encoding::sjis},  // the IANA name of the Windows form
};

struct OptionRow {
  std::string_view long_name;   // without the leading "--"
  char short_name;              // '\0': none
  bool Options::*flag;          // the flag the option sets, or nullptr for --encoding
  std::string_view value_name;  // the value it takes after "=" or as the next argument
  std::string_view help;
};

constexpr OptionRow option_rows[] = {
    {"quiet", 'q', &Options::quiet, "", "read words from standard input, write only results"},
    {"encoding", '\0', nullptr, "ENCODING", "write and read ENCODING: sjis or utf-8"},
    {"no-history", '\0', &Options::no_history, "", "keep no history of typed lines"},
    {"help", 'h', &Options::help, "", "show this help and exit"},
    {"version", '\0', &Options::version, "", "show the version and exit"},
};

constexpr char usage_line[] = "Usage: hoshikaze [OPTION]... [EXPR]...\n";

constexpr char help_lead[] =
    "Console calculator for scientific expressions, with a Japanese interface.\n"
    "Without EXPR, the dialogue on standard input and output; with EXPR, each\n"
    "is evaluated as one word and only its result line is written.\n"
    "\n";

constexpr char help_tail[] =
    "\n"
    "With EXPR or -q every message goes to standard error, and the exit status\n"
    "is 1 when some word had one. HOSHIKAZE_HISTORY names the history file\n"
    "(default ~/.hoshikaze_history); set it empty to keep none.\n";

bool usage_error(const char* what, std::string_view argument) {
  std::fprintf(stderr, "hoshikaze: %s '%.*s'\n", what, static_cast<int>(argument.size()),
               argument.data());
  std::fputs(usage_line, stderr);
  return false;
}

const OptionRow* long_option(std::string_view name) {
  for (const OptionRow& row : option_rows) {
    if (row.long_name == name)
      return &row;
  }
  return nullptr;
}

const OptionRow* short_option(char name) {
  for (const OptionRow& row : option_rows) {
    if (row.short_name != '\0' && row.short_name == name)
      return &row;
  }
  return nullptr;
}

bool set_encoding(std::string_view value) {
  for (const EncodingName& row : encoding_names) {
    if (equal_ignoring_ascii_case(row.name, value)) {
      options.encoding = row.encoding;
      return true;
    }
  }
  std::fprintf(stderr, "hoshikaze: unknown encoding '%.*s' (known:", static_cast<int>(value.size()),
               value.data());
  const char* separator = " ";
  for (const EncodingName& row : encoding_names) {
    std::fprintf(stderr, "%s%.*s", separator, static_cast<int>(row.name.size()), row.name.data());
    separator = ", ";
  }
  std::fputs(")\n", stderr);
  std::fputs(usage_line, stderr);
  return false;
}

// An argument that starts the expressions: anything but an option, and a
// minus sign that begins a number or a group.
bool is_expression(std::string_view argument) {
  return argument.size() < 2 || argument[0] != '-' ||
         std::strchr("0123456789.(", argument[1]) != nullptr;
}

}  // namespace

bool parse_options(int argc, const char* const* argv) {
  options = Options{};
  const std::span<const char* const> arguments(argv, static_cast<std::size_t>(argc));
  int index = 1;
  for (; index < argc; ++index) {
    const std::string_view argument = arguments[static_cast<std::size_t>(index)];
    if (argument == "--") {
      ++index;
      break;
    }
    if (is_expression(argument))
      break;
    const OptionRow* row = nullptr;
    std::string_view value;
    bool has_value = false;
    if (argument.starts_with("--")) {
      std::string_view name = argument.substr(2);
      if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
        value = name.substr(equals + 1);
        name = name.substr(0, equals);
        has_value = true;
      }
      row = long_option(name);
    } else if (argument.size() == 2) {
      row = short_option(argument[1]);
    }
    if (row == nullptr)
      return usage_error("unknown option", argument);
    if (row->value_name.empty()) {
      if (has_value)
        return usage_error("option takes no value", argument);
      options.*(row->flag) = true;
      continue;
    }
    if (!has_value) {
      if (index + 1 == argc)
        return usage_error("option needs a value", argument);
      value = arguments[static_cast<std::size_t>(++index)];
    }
    if (!set_encoding(value))
      return false;
  }
  options.first_expression = index;
  return true;
}

void write_help() {
  write_output(usage_line);
  write_output(help_lead);
  for (const OptionRow& row : option_rows) {
    char line[160];
    const int names_length =
        row.short_name != '\0'
            ? std::snprintf(line, sizeof line, "  -%c, --%.*s", row.short_name,
                            static_cast<int>(row.long_name.size()), row.long_name.data())
            : std::snprintf(line, sizeof line, "      --%.*s",
                            static_cast<int>(row.long_name.size()), row.long_name.data());
    std::string_view names(line, static_cast<std::size_t>(names_length));
    char value[32] = "";
    if (!row.value_name.empty())
      std::snprintf(value, sizeof value, "=%.*s", static_cast<int>(row.value_name.size()),
                    row.value_name.data());
    const int length = std::snprintf(line + names.size(), sizeof line - names.size(), "%-*s %.*s\n",
                                     static_cast<int>(26 - names.size()), value,
                                     static_cast<int>(row.help.size()), row.help.data());
    write_output({line, names.size() + static_cast<std::size_t>(length)});
  }
  write_output(help_tail);
}

void write_version() {
  write_output("hoshikaze Riz0.9 (2009.12)\n");
  write_text(TextId::version_credit);
}

}  // namespace hoshikaze
