// parse_options over one table of option rows; the help text is written from
// the same rows, and from the function table, so that an option or a function
// and its description cannot drift apart. Its texts are rows of texts.hpp, in
// the language message_language chooses.
#include "console/options.hpp"

#include <cstring>
#include <span>
#include <string_view>

#include "console/output.hpp"
#include "console/text_output.hpp"
#include "reduce/apply_function.hpp"
#include "text/ascii_case.hpp"
#include "texts/texts.hpp"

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
  std::string_view value_name;  // the value it takes after "=" or as the next argument
  bool Options::*flag;          // the flag the option sets, or nullptr for --encoding
  char short_name;              // '\0': none
  TextId help;                  // the English row of its description
};

constexpr OptionRow option_rows[] = {
    {"quiet", "", &Options::quiet, 'q', TextId::help_quiet},
    {"encoding", "ENCODING", nullptr, '\0', TextId::help_encoding},
    {"no-history", "", &Options::no_history, '\0', TextId::help_no_history},
    {"help", "", &Options::help, 'h', TextId::help_help},
    {"version", "", &Options::version, '\0', TextId::help_version},
};

// Writes `reason` (a row of TextKind::command_line), the argument in quotes
// and a line end, then for an unknown encoding the known ones, then the usage
// line, to standard error, in the language `source` gives.
bool usage_error(TextId reason, std::string_view argument, MessageLanguageSource source) {
  const MessageLanguage language = source();
  const std::string_view text = command_line_text(reason, language);
  std::fprintf(stderr, "%.*s '%.*s'\n", static_cast<int>(text.size()), text.data(),
               static_cast<int>(argument.size()), argument.data());
  const auto write_error = [](std::string_view bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), stderr);
  };
  if (reason == TextId::unknown_encoding)
    write_error(command_line_text(TextId::known_encodings, language));
  write_error(command_line_text(TextId::usage, language));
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

bool set_encoding(std::string_view value, MessageLanguageSource language) {
  for (const EncodingName& row : encoding_names) {
    if (equal_ignoring_ascii_case(row.name, value)) {
      options.encoding = row.encoding;
      return true;
    }
  }
  return usage_error(TextId::unknown_encoding, value, language);
}

// The column where the descriptions of the help begin, after the options
// and after the function calls.
constexpr std::size_t option_column = 27;
constexpr std::size_t function_column = 16;

// Writes `names`, `separator` and `value`, then blanks up to `column` (one at
// least), to standard output.
void write_column(std::string_view names, std::string_view separator, std::string_view value,
                  std::size_t column) {
  write_output(names);
  write_output(separator);
  write_output(value);
  const std::size_t width = names.size() + separator.size() + value.size();
  constexpr std::string_view blanks = "                              ";
  write_output(blanks.substr(0, width < column ? column - width : 1));
}

// An argument that starts the expressions: anything but an option, and a
// minus sign that begins a number or a group.
bool is_expression(std::string_view argument) {
  return argument.size() < 2 || argument[0] != '-' ||
         std::strchr("0123456789.(", argument[1]) != nullptr;
}

}  // namespace

bool parse_options(int argc, const char* const* argv, MessageLanguageSource language) {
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
      return usage_error(TextId::unknown_option, argument, language);
    if (row->value_name.empty()) {
      if (has_value)
        return usage_error(TextId::option_takes_no_value, argument, language);
      options.*(row->flag) = true;
      continue;
    }
    if (!has_value) {
      if (index + 1 == argc)
        return usage_error(TextId::option_needs_a_value, argument, language);
      value = arguments[static_cast<std::size_t>(++index)];
    }
    if (!set_encoding(value, language))
      return false;
  }
  options.first_expression = index;
  return true;
}

void write_help(MessageLanguage language) {
  const auto text = [language](TextId id) { return command_line_text(id, language); };
  write_output(text(TextId::usage));
  write_output(text(TextId::help_lead));
  for (const OptionRow& row : option_rows) {
    char names[48];
    const int length =
        row.short_name != '\0'
            ? std::snprintf(names, sizeof names, "  -%c, --%.*s", row.short_name,
                            static_cast<int>(row.long_name.size()), row.long_name.data())
            : std::snprintf(names, sizeof names, "      --%.*s",
                            static_cast<int>(row.long_name.size()), row.long_name.data());
    write_column({names, static_cast<std::size_t>(length)}, row.value_name.empty() ? "" : "=",
                 row.value_name, option_column);
    write_output(text(row.help));
    write_output("\n");
  }
  write_output(text(TextId::help_dialogue));
  write_output(text(TextId::help_functions));
  for (std::size_t row = 0; row < function_count(); ++row) {
    const FunctionDescription function = describe_function(row);
    char call[48];
    const int length =
        std::snprintf(call, sizeof call, "  %.*s(%.*s)", static_cast<int>(function.name.size()),
                      function.name.data(), static_cast<int>(function.parameters.size()),
                      function.parameters.data());
    write_column({call, static_cast<std::size_t>(length)}, "", "", function_column);
    write_output(text(function.description));
    write_output("\n");
  }
  write_output(text(TextId::help_tail));
}

void write_version() {
  write_output("hoshikaze Riz0.9 (2009.12)\n");
  write_text(TextId::version_credit);
}

}  // namespace hoshikaze
