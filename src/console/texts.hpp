// Every text the calculator shows its user, each once: an id, the Shift_JIS
// (code page 932) bytes the program writes, and the same text as UTF-8, which
// says what the bytes mean. Every stage writes them through text_output.hpp;
// the tests and the fuzz model read them here, so a text is changed here alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace hoshikaze {

// What a text is to its reader, so that the writer can send the two apart.
enum class TextKind : std::uint8_t {
  dialogue,  // the banner, the prompt and the answers to command words and keywords
  message,   // what was refused, supplied or went wrong in the word at hand
  failure,   // why the program ends before its time, on standard error, in ASCII
};

// The ids, in the order of the rows of `texts` below.
enum class TextId : std::uint8_t {
  banner,
  prompt,
  goodbye,
  input_ended,
  version_title,
  version_credit,
  version_date,
  first_keyword_answer,
  second_keyword_first,
  second_keyword_second,
  second_keyword_third,
  retry_notice,
  unusable_character,
  operators_in_a_row,
  completion_notice,
  surplus_closing,
  too_long,
  unknown_function,
  division_by_zero,
  value_error,
  syntax_error,
  write_failure,
  read_failure,
};

struct Text {
  TextId id;
  TextKind kind;
  std::string_view sjis;  // the bytes written, line end included where it has one
  std::string_view utf8;  // the same text in UTF-8; a test holds it against `sjis`
};

// clang-format off
inline constexpr Text texts[] = {
    // Title, input example, output example, written once at the start.
    {TextId::banner, TextKind::dialogue,
     "\x81\x60\x83\x7a\x83\x56\x83\x4a\x83\x5b\x8a\xd6\x90\x94\x93\x64\x91\xecRiz0.9"
     "\x81\x60\x81\x60\x81\x60\x81\x60\x81\x60\x81\x60\x81\x60\n"
     "\x93\xfc\x97\xcd\x97\xe1\n"
     "(sin(1.23)-cos(2.34)+4)^(abs(log10(0.3)))\n"
     "p(9,5)\n"
     "\x8f\x6f\x97\xcd\x97\xe1\n"
     "(sin(1.23)-cos(2.34)+4)^(abs(log10(0.3)))=2.470298\n"
     "p(9,5)=15120.000000\n",
     "～ホシカゼ関数電卓Riz0.9～～～～～～～\n"
     "入力例\n"
     "(sin(1.23)-cos(2.34)+4)^(abs(log10(0.3)))\n"
     "p(9,5)\n"
     "出力例\n"
     "(sin(1.23)-cos(2.34)+4)^(abs(log10(0.3)))=2.470298\n"
     "p(9,5)=15120.000000\n"},
    // No line end: the user types on the same line.
    {TextId::prompt, TextKind::dialogue,
     "\x8e\xae\x82\xf0\x93\xfc\x97\xcd\x82\xb5\x82\xc4\x82\xad\x82\xbe\x82\xb3\x82\xa2:",
     "式を入力してください:"},
    // After "esc", and after the end of input.
    {TextId::goodbye, TextKind::dialogue,
     "\x8f\x49\x97\xb9\x82\xb5\x82\xdc\x82\xb7\n",
     "終了します\n"},
    // At the end of input: ends the line of the prompt left waiting, before the goodbye.
    {TextId::input_ended, TextKind::dialogue, "\n", "\n"},
    // "var": title (an ideographic space before "Riz"), credit line, date.
    {TextId::version_title, TextKind::dialogue,
     "\x83\x7a\x83\x56\x83\x4a\x83\x5b\x8a\xd6\x90\x94\x93\x64\x91\xec\x81\x40Riz0.9\n",
     "ホシカゼ関数電卓　Riz0.9\n"},
    {TextId::version_credit, TextKind::dialogue,
     "Made by the hoshikaze developers\n",
     "Made by the hoshikaze developers\n"},
    {TextId::version_date, TextKind::dialogue, "2009.12\n", "2009.12\n"},
    // "zenpui": the answer, after which the program ends without the goodbye.
    {TextId::first_keyword_answer, TextKind::dialogue,
     "\x82\xbb\x81\x5b\x82\xc5\x82\xb7\x82\xcb\x81\x49\n",
     "そーですね！\n"},
    // "fpzwhggzrhblkpfrdvmwcodcdu": three texts, the second without a line end,
    // so that the last two show as one line.
    {TextId::second_keyword_first, TextKind::dialogue,
     "\x93\x8c\x8b\x9e\x82\xe6\x82\xe8\x93\xfa\x96\x7b\x82\xcd\x8d\x4c\x82\xa2\n",
     "東京より日本は広い\n"},
    {TextId::second_keyword_second, TextKind::dialogue,
     "\x93\xfa\x96\x7b\x82\xe6\x82\xe8\x81\x45\x81\x45\x81\x45\x81\x45",
     "日本より・・・・"},
    {TextId::second_keyword_third, TextKind::dialogue,
     "\x93\xfa\x96\x7b\x82\xe6\x82\xe8\x93\xaa\x82\xcc\x92\x86\x82\xcc\x95\xfb\x82\xaa\x8d\x4c"
     "\x82\xa2\x82\xc5\x82\xb5\x82\xe5\x82\xa4\n",
     "日本より頭の中の方が広いでしょう\n"},
    // Written after the read of the word that follows a refused one.
    {TextId::retry_notice, TextKind::message, "error!\n", "error!\n"},
    // The check's refusals and notice. The first is followed by the refused
    // byte itself and a line end.
    {TextId::unusable_character, TextKind::message,
     "\x8e\x67\x97\x70\x82\xc5\x82\xab\x82\xc8\x82\xa2\x95\xb6\x8e\x9a\x82\xaa\x8a\xdc\x82\xdc"
     "\x82\xea\x82\xc4\x82\xa2\x82\xdc\x82\xb7\x81\x42",
     "使用できない文字が含まれています。"},
    {TextId::operators_in_a_row, TextKind::message,
     "\x89\x89\x8e\x5a\x8e\x71\x82\xaa\x98\x41\x91\xb1\x82\xb5\x82\xc4\x82\xa2\x82\xdc\x82\xb7\n",
     "演算子が連続しています\n"},
    // Missing ")" were appended; no line end: the result line follows on the same line.
    {TextId::completion_notice, TextKind::message,
     "\x8e\xa9\x93\xae\x93\x49\x82\xc9\x81\x6a\x82\xf0\x95\xe2\x82\xa2\x82\xdc\x82\xb5\x82\xbd"
     "\x81\x42",
     "自動的に）を補いました。"},
    {TextId::surplus_closing, TextKind::message,
     ")\x82\xcc\x95\xfb\x82\xaa\x91\xbd\x82\xa2\n",
     ")の方が多い\n"},
    // The completed text, or a text after a splice, would not fit the buffer.
    {TextId::too_long, TextKind::message,
     "\x8e\xae\x82\xaa\x92\xb7\x82\xb7\x82\xac\x82\xdc\x82\xb7\n",
     "式が長すぎます\n"},
    // Followed by the name and a line end; the call is dropped.
    {TextId::unknown_function, TextKind::message,
     "\x92\xe8\x8b\x60\x82\xb3\x82\xea\x82\xc4\x82\xa2\x82\xc8\x82\xa2\x8a\xd6\x90\x94\x82\xc5"
     "\x82\xb7\x81\x42",
     "定義されていない関数です。"},
    // The evaluation's messages, in ASCII; each value in question counts as 0.
    // The spelling "opererroer" is the program's own and stays.
    {TextId::division_by_zero, TextKind::message, "calc_opererroer!\n", "calc_opererroer!\n"},
    {TextId::value_error, TextKind::message, "calc_valueerror!\n", "calc_valueerror!\n"},
    {TextId::syntax_error, TextKind::message, "calc_syntaxerror!\n", "calc_syntaxerror!\n"},
    // Standard output or input failed: followed by the cause and a line end,
    // and the program ends with status 2.
    {TextId::write_failure, TextKind::failure,
     "hoshikaze: cannot write standard output: ", "hoshikaze: cannot write standard output: "},
    {TextId::read_failure, TextKind::failure,
     "hoshikaze: cannot read standard input: ", "hoshikaze: cannot read standard input: "},
};
// clang-format on

static_assert(
    [] {
      for (std::size_t i = 0; i < std::size(texts); ++i) {
        if (static_cast<std::size_t>(texts[i].id) != i)
          return false;
      }
      return true;
    }(),
    "the rows stand in the order of their ids");

// The row of `id`.
constexpr const Text& text_of(TextId id) noexcept {
  return texts[static_cast<std::size_t>(id)];
}

// The Shift_JIS bytes of `id`, as the program writes them.
constexpr std::string_view sjis_of(TextId id) noexcept {
  return text_of(id).sjis;
}

}  // namespace hoshikaze
