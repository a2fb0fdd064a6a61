// The fuzz targets' model of the calculator's output. The texts and the check
// are written here again from the rules, not taken from the calculator, so that
// the targets compare the program with the rules rather than with itself.
#include "output_model.hpp"

namespace fuzz {

// clang-format off
const std::string_view banner =
    // ～ホシカゼ関数電卓Riz0.9～～～～～～～
    "\x81`\x83z\x83V\x83J\x83[\x8a\xd6\x90\x94\x93" "d\x91\xecRiz0.9\x81`\x81`\x81`\x81`\x81`\x81`\x81`\n"
    "\x93\xfc\x97\xcd\x97\xe1\n"  // 入力例
    "(sin(1.23)-cos(2.34)+4)^(abs(log10(0.3)))\n"
    "p(9,5)\n"
    "\x8fo\x97\xcd\x97\xe1\n"  // 出力例
    "(sin(1.23)-cos(2.34)+4)^(abs(log10(0.3)))=2.470298\n"
    "p(9,5)=15120.000000\n";
// 式を入力してください:
const std::string_view prompt =
    "\x8e\xae\x82\xf0\x93\xfc\x97\xcd\x82\xb5\x82\xc4\x82\xad\x82\xbe\x82\xb3\x82\xa2:";
const std::string_view goodbye_line = "\x8fI\x97\xb9\x82\xb5\x82\xdc\x82\xb7\n";
const std::string_view version_title =
    "\x83z\x83V\x83J\x83[\x8a\xd6\x90\x94\x93" "d\x91\xec\x81@Riz0.9\n";
const std::string_view version_date = "2009.12\n";
const std::string_view first_keyword_answer = "\x82\xbb\x81[\x82\xc5\x82\xb7\x82\xcb\x81I\n";
const std::string_view second_keyword_answer =
    // 東京より日本は広い\n
    "\x93\x8c\x8b\x9e\x82\xe6\x82\xe8\x93\xfa\x96{\x82\xcd\x8dL\x82\xa2\n"
    // 日本より・・・・ (no line end)
    "\x93\xfa\x96{\x82\xe6\x82\xe8\x81" "E\x81" "E\x81" "E\x81" "E"
    // 日本より頭の中の方が広いでしょう\n
    "\x93\xfa\x96{\x82\xe6\x82\xe8\x93\xaa\x82\xcc\x92\x86\x82\xcc\x95\xfb\x82\xaa\x8dL\x82\xa2"
    "\x82\xc5\x82\xb5\x82\xe5\x82\xa4\n";
const std::string_view retry_notice = "error!\n";

namespace {

// 使用できない文字が含まれています。
constexpr std::string_view unusable_message =
    "\x8eg\x97p\x82\xc5\x82\xab\x82\xc8\x82\xa2\x95\xb6\x8e\x9a\x82\xaa\x8a\xdc\x82\xdc\x82\xea"
    "\x82\xc4\x82\xa2\x82\xdc\x82\xb7\x81" "B";
// 演算子が連続しています\n
constexpr std::string_view operators_message =
    "\x89\x89\x8eZ\x8eq\x82\xaa\x98" "A\x91\xb1\x82\xb5\x82\xc4\x82\xa2\x82\xdc\x82\xb7\n";
// 自動的に）を補いました。
constexpr std::string_view completion_notice =
    "\x8e\xa9\x93\xae\x93I\x82\xc9\x81j\x82\xf0\x95\xe2\x82\xa2\x82\xdc\x82\xb5\x82\xbd\x81" "B";
// )の方が多い\n
constexpr std::string_view surplus_message = ")\x82\xcc\x95\xfb\x82\xaa\x91\xbd\x82\xa2\n";
// 式が長すぎます\n
constexpr std::string_view too_long_message =
    "\x8e\xae\x82\xaa\x92\xb7\x82\xb7\x82\xac\x82\xdc\x82\xb7\n";
// 定義されていない関数です。 (then the name and a line end)
constexpr std::string_view unknown_name_message =
    "\x92\xe8\x8b`\x82\xb3\x82\xea\x82\xc4\x82\xa2\x82\xc8\x82\xa2\x8a\xd6\x90\x94\x82\xc5\x82\xb7"
    "\x81" "B";
// clang-format on

constexpr std::string_view evaluation_messages[] = {
    "calc_opererroer!\n",
    "calc_valueerror!\n",
    "calc_syntaxerror!\n",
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

}  // namespace

CheckVerdict expected_check(std::string_view word) {
  if (word.size() > max_word)
    return {false, "", ""};
  long balance = 0;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c = word[i];
    const char d = i + 1 < word.size() ? word[i + 1] : '\0';
    if (!is_usable(c))
      return {false, std::string(unusable_message) + c + '\n', ""};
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

bool OutputCursor::expect_any_line() {
  const std::size_t end = out.find('\n', pos);
  if (end == std::string_view::npos)
    return false;
  pos = end + 1;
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
  for (;;) {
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
    if (expect(echo) && expect("=")) {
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
