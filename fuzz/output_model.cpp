// The fuzz targets' model of the calculator's output. The texts are the
// calculator's own table; the check is worked out here again from the rules,
// not taken from the calculator, so that the targets compare the program with
// the rules rather than with itself.
#include "output_model.hpp"

#include "texts/texts.hpp"

namespace fuzz {

using hoshikaze::sjis_of;
using hoshikaze::TextId;

const std::string_view banner = sjis_of(TextId::banner);
const std::string_view prompt = sjis_of(TextId::prompt);
const std::string_view goodbye_line = sjis_of(TextId::goodbye);
const std::string_view input_ended = sjis_of(TextId::input_ended);
const std::string_view retry_notice = sjis_of(TextId::retry_notice);

namespace {

constexpr std::string_view unusable_message = sjis_of(TextId::unusable_character);
constexpr std::string_view operators_message = sjis_of(TextId::operators_in_a_row);
constexpr std::string_view completion_notice = sjis_of(TextId::completion_notice);
constexpr std::string_view surplus_message = sjis_of(TextId::surplus_closing);
constexpr std::string_view too_long_message = sjis_of(TextId::too_long);
// Followed by the name and a line end.
constexpr std::string_view unknown_name_message = sjis_of(TextId::unknown_function);

constexpr std::string_view syntax_error_message = sjis_of(TextId::syntax_error);
constexpr std::string_view evaluation_messages[] = {
    sjis_of(TextId::division_by_zero),
    sjis_of(TextId::value_error),
};

constexpr std::size_t max_word = 999;  // the longest text the expression buffer holds

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}
bool is_letter(char c) {
  return (c >= 'a' && c <= 'z') || c == '_';
}
bool is_operator(char c) {
  return c == '+' || c == '-' || c == '*' || c == '/' || c == '^';
}
bool is_usable(char c) {
  return is_digit(c) || is_letter(c) || is_operator(c) || c == '.' || c == '(' || c == ')' ||
         c == ',' || c == '\n';
}

// A Shift_JIS lead byte followed, inside the word, by a trail byte: the
// refusal shows both bytes.
bool starts_double_byte_character(char c, char d, bool d_in_word) {
  const auto lead = static_cast<unsigned char>(c);
  const auto trail = static_cast<unsigned char>(d);
  return d_in_word && ((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) &&
         ((trail >= 0x40 && trail <= 0x7E) || (trail >= 0x80 && trail <= 0xFC));
}

}  // namespace

CheckVerdict expected_check(std::string_view word) {
  if (word.size() > max_word)
    return {false, "", ""};
  long balance = 0;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c = word[i];
    const char d = i + 1 < word.size() ? word[i + 1] : '\0';
    if (!is_usable(c)) {
      const std::size_t shown = starts_double_byte_character(c, d, i + 1 < word.size()) ? 2 : 1;
      return {false, std::string(unusable_message) + std::string(word.substr(i, shown)) + '\n', ""};
    }
    if (is_operator(c) && is_operator(d))
      return {false, std::string(operators_message), ""};
    balance += c == '(' ? 1 : c == ')' ? -1 : 0;
  }
  if (balance < 0)
    return {false, std::string(surplus_message), ""};
  if (balance == 0)
    return {true, "", std::string(word)};
  const auto missing = static_cast<std::size_t>(balance);
  if (word.size() + missing > max_word)
    return {false, std::string(too_long_message), ""};
  return {true, std::string(completion_notice), std::string(word) + std::string(missing, ')')};
}

bool OutputCursor::expect(std::string_view text) {
  if (out.substr(pos).substr(0, text.size()) != text)
    return false;
  pos += text.size();
  return true;
}

namespace {

// "%f" of a double: "-"?, then "inf", "nan" or digits, ".", six digits.
std::size_t fixed_notation_length(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && s[i] == '-')
    ++i;
  for (std::string_view word : {"inf", "nan"}) {
    if (s.substr(i, 3) == word)
      return i + 3;
  }
  const std::size_t first = i;
  while (i < s.size() && is_digit(s[i]))
    ++i;
  if (i == first || i >= s.size() || s[i] != '.')
    return 0;
  ++i;
  for (int k = 0; k < 6; ++k, ++i) {
    if (i >= s.size() || !is_digit(s[i]))
      return 0;
  }
  return i;
}

}  // namespace

bool OutputCursor::expect_evaluation(std::string_view echo) {
  const std::size_t start = pos;
  // An operator at the end stands after every span, so no splice removes it:
  // the flat text left has an empty last number, which is no number.
  bool syntax_error_due = !echo.empty() && is_operator(echo.back());
  for (;;) {
    if (expect(syntax_error_message)) {
      syntax_error_due = false;
      continue;
    }
    bool message = false;
    for (std::string_view text : evaluation_messages)
      message = message || expect(text);
    if (message)
      continue;
    if (expect(unknown_name_message)) {
      // A name: a letter, then letters and digits.
      std::size_t i = pos;
      if (i < out.size() && is_letter(out[i])) {
        while (i < out.size() && (is_letter(out[i]) || is_digit(out[i])))
          ++i;
        if (i < out.size() && out[i] == '\n') {
          pos = i + 1;
          continue;
        }
      }
      break;
    }
    if (expect(too_long_message))
      return true;
    // No message starts like an echo: an echo has only usable bytes, no "!" and no 0x80-0xFF.
    if (!syntax_error_due && expect(echo) && expect("=")) {
      const std::size_t length = fixed_notation_length(out.substr(pos));
      if (length != 0) {
        pos += length;
        if (expect("\n"))
          return true;
      }
    }
    break;
  }
  pos = start;
  return false;
}

}  // namespace fuzz
