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
  warning,   // what the history file cannot do, on standard error; the program goes on
  // --help, the usage error and the option errors: each text a row in English
  // followed by its row in Japanese, the one chosen by the locale's language
  // (message_language.hpp). They stand last, after every text of the dialogue.
  command_line,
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
  history_not_a_file,
  history_failure,
  // The command line's texts, each English id followed by its Japanese one.
  usage,
  usage_ja,
  help_lead,
  help_lead_ja,
  help_quiet,
  help_quiet_ja,
  help_encoding,
  help_encoding_ja,
  help_no_history,
  help_no_history_ja,
  help_help,
  help_help_ja,
  help_version,
  help_version_ja,
  help_dialogue,
  help_dialogue_ja,
  help_functions,
  help_functions_ja,
  function_nofunc,
  function_nofunc_ja,
  function_sin,
  function_sin_ja,
  function_cos,
  function_cos_ja,
  function_tan,
  function_tan_ja,
  function_ln,
  function_ln_ja,
  function_log10,
  function_log10_ja,
  function_log,
  function_log_ja,
  function_exp,
  function_exp_ja,
  function_pow,
  function_pow_ja,
  function_sqrt,
  function_sqrt_ja,
  function_factorial,
  function_factorial_ja,
  function_p,
  function_p_ja,
  function_c,
  function_c_ja,
  function_rtod,
  function_rtod_ja,
  function_abs,
  function_abs_ja,
  function_roff,
  function_roff_ja,
  function_ceil,
  function_ceil_ja,
  function_loor,
  function_loor_ja,
  function_not,
  function_not_ja,
  function_and,
  function_and_ja,
  function_or,
  function_or_ja,
  function_nand,
  function_nand_ja,
  function_nor,
  function_nor_ja,
  function_xor,
  function_xor_ja,
  function_asin,
  function_asin_ja,
  function_acos,
  function_acos_ja,
  function_atan,
  function_atan_ja,
  function_cosec,
  function_cosec_ja,
  function_sec,
  function_sec_ja,
  function_cot,
  function_cot_ja,
  function_sinh,
  function_sinh_ja,
  function_cosh,
  function_cosh_ja,
  function_sum,
  function_sum_ja,
  help_tail,
  help_tail_ja,
  unknown_option,
  unknown_option_ja,
  option_takes_no_value,
  option_takes_no_value_ja,
  option_needs_a_value,
  option_needs_a_value_ja,
  unknown_encoding,
  unknown_encoding_ja,
  known_encodings,
  known_encodings_ja,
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
    // The history file's path names no regular file (a directory, a FIFO, a
    // device): followed by the path and a line end; no history is kept.
    {TextId::history_not_a_file, TextKind::warning,
     "\x92\xca\x8f\xed\x82\xcc\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xc5\x82\xc8\x82\xa2"
     "\x82\xbd\x82\xdf\x97\x9a\x97\xf0\x82\xf0\x95\xdb\x91\xb6\x82\xb5\x82\xdc\x82\xb9"
     "\x82\xf1\x81\x42",
     "通常のファイルでないため履歴を保存しません。"},
    // The history file could not be read or written: followed by its path,
    // ": ", the cause and a line end. Written once in a run.
    {TextId::history_failure, TextKind::warning,
     "hoshikaze: cannot use the history file ", "hoshikaze: cannot use the history file "},
    // The command line's texts. The help: the usage line, what the program is,
    // the options' descriptions (the rows of options.cpp name them), how the
    // dialogue is used and left, the function descriptions (the rows of the
    // function table name them), and the scripted modes. A usage error: the
    // reason, followed by " '", the argument and "'".
    {TextId::usage, TextKind::command_line,
     "Usage: hoshikaze [OPTION]... [EXPR]...\n",
     "Usage: hoshikaze [OPTION]... [EXPR]...\n"},
    {TextId::usage_ja, TextKind::command_line,
     "\x8e\x67\x82\xa2\x95\xfb: hoshikaze [\x83\x49\x83\x76\x83\x56\x83\x87\x83\x93"
     "]... [\x8e\xae]...\n",
     "使い方: hoshikaze [オプション]... [式]...\n"},
    {TextId::help_lead, TextKind::command_line,
     "Console calculator for scientific expressions, with a Japanese interface.\n"
     "Without EXPR, the dialogue on standard input and output; with EXPR, each\n"
     "is evaluated as one word and only its result line is written.\n"
     "\n",
     "Console calculator for scientific expressions, with a Japanese interface.\n"
     "Without EXPR, the dialogue on standard input and output; with EXPR, each\n"
     "is evaluated as one word and only its result line is written.\n"
     "\n"},
    {TextId::help_lead_ja, TextKind::command_line,
     "\x93\xfa\x96\x7b\x8c\xea\x82\xc5\x91\xce\x98\x62\x82\xb7\x82\xe9\x8a\xd6\x90\x94"
     "\x93\x64\x91\xec\x82\xc5\x82\xb7\x81\x42\x8e\xae (EXPR) \x82\xaa\x82\xc8\x82\xaf"
     "\x82\xea\x82\xce\x95\x57\x8f\x80\x93\xfc\x8f\x6f\x97\xcd\x82\xc5\x91\xce\x98\x62"
     "\x82\xb5\x81\x41\n"
     "\x8e\xae\x82\xaa\x82\xa0\x82\xea\x82\xce\x82\xbb\x82\xea\x82\xbc\x82\xea\x82\xf0"
     "\x88\xea\x8c\xea\x82\xc6\x82\xb5\x82\xc4\x8c\x76\x8e\x5a\x82\xb5\x81\x41\x8c\x8b"
     "\x89\xca\x82\xcc\x8d\x73\x82\xbe\x82\xaf\x82\xf0\x8f\x91\x82\xab\x82\xdc\x82\xb7"
     "\x81\x42\n"
     "\n",
     "日本語で対話する関数電卓です。式 (EXPR) がなければ標準入出力で対話し、\n"
     "式があればそれぞれを一語として計算し、結果の行だけを書きます。\n"
     "\n"},
    {TextId::help_quiet, TextKind::command_line,
     "read words from standard input, write only results",
     "read words from standard input, write only results"},
    {TextId::help_quiet_ja, TextKind::command_line,
     "\x95\x57\x8f\x80\x93\xfc\x97\xcd\x82\xa9\x82\xe7\x8c\xea\x82\xf0\x93\xc7\x82\xdd"
     "\x81\x41\x8c\x8b\x89\xca\x82\xbe\x82\xaf\x82\xf0\x8f\x91\x82\xad",
     "標準入力から語を読み、結果だけを書く"},
    {TextId::help_encoding, TextKind::command_line,
     "write and read ENCODING, in any case: utf-8 or\n"
     "                           utf8; sjis, shift_jis, cp932, ms932 or windows-31j",
     "write and read ENCODING, in any case: utf-8 or\n"
     "                           utf8; sjis, shift_jis, cp932, ms932 or windows-31j"},
    {TextId::help_encoding_ja, TextKind::command_line,
     "ENCODING \x82\xc5\x93\xc7\x82\xdd\x8f\x91\x82\xab\x82\xb7\x82\xe9 (\x91\xe5\x95\xb6"
     "\x8e\x9a\x8f\xac\x95\xb6\x8e\x9a\x82\xcd\x96\xe2\x82\xed\x82\xc8\x82\xa2):\n"
     "                           utf-8, utf8; sjis, shift_jis, cp932, ms932,\n"
     "                           windows-31j",
     "ENCODING で読み書きする (大文字小文字は問わない):\n"
     "                           utf-8, utf8; sjis, shift_jis, cp932, ms932,\n"
     "                           windows-31j"},
    {TextId::help_no_history, TextKind::command_line,
     "keep no history of typed lines",
     "keep no history of typed lines"},
    {TextId::help_no_history_ja, TextKind::command_line,
     "\x93\xfc\x97\xcd\x82\xb5\x82\xbd\x8d\x73\x82\xcc\x97\x9a\x97\xf0\x82\xf0\x8e\x63"
     "\x82\xb3\x82\xc8\x82\xa2",
     "入力した行の履歴を残さない"},
    {TextId::help_help, TextKind::command_line,
     "show this help and exit",
     "show this help and exit"},
    {TextId::help_help_ja, TextKind::command_line,
     "\x82\xb1\x82\xcc\x83\x77\x83\x8b\x83\x76\x82\xf0\x95\x5c\x8e\xa6\x82\xb5\x82\xc4"
     "\x8f\x49\x97\xb9\x82\xb7\x82\xe9",
     "このヘルプを表示して終了する"},
    {TextId::help_version, TextKind::command_line,
     "show the version and exit",
     "show the version and exit"},
    {TextId::help_version_ja, TextKind::command_line,
     "\x83\x6f\x81\x5b\x83\x57\x83\x87\x83\x93\x82\xf0\x95\x5c\x8e\xa6\x82\xb5\x82\xc4"
     "\x8f\x49\x97\xb9\x82\xb7\x82\xe9",
     "バージョンを表示して終了する"},
    {TextId::help_dialogue, TextKind::command_line,
     "\n"
     "In the dialogue every word typed is one expression, such as (1+2)*3 or\n"
     "p(9,5); blanks separate words. esc, or Ctrl-D on an empty line (the end of\n"
     "the input), ends it; var shows the version. There is no help command.\n"
     "After a refused word the calculator asks for that expression again, so the\n"
     "word typed then is always taken as an expression: an esc there is computed\n"
     "(calc_syntaxerror!, esc=0.000000), and the next esc ends the dialogue.\n",
     "\n"
     "In the dialogue every word typed is one expression, such as (1+2)*3 or\n"
     "p(9,5); blanks separate words. esc, or Ctrl-D on an empty line (the end of\n"
     "the input), ends it; var shows the version. There is no help command.\n"
     "After a refused word the calculator asks for that expression again, so the\n"
     "word typed then is always taken as an expression: an esc there is computed\n"
     "(calc_syntaxerror!, esc=0.000000), and the next esc ends the dialogue.\n"},
    {TextId::help_dialogue_ja, TextKind::command_line,
     "\n"
     "\x91\xce\x98\x62\x82\xc5\x82\xcd\x81\x41\x93\xfc\x97\xcd\x82\xb5\x82\xbd\x8c\xea"
     "\x82\xcc\x88\xea\x82\xc2\x82\xd0\x82\xc6\x82\xc2\x82\xaa (1+2)*3 \x82\xe2 p(9"
     ",5) \x82\xcc\x82\xe6\x82\xa4\x82\xc8\x8e\xae\x82\xc5\x82\xb7\x81\x42\n"
     "\x8c\xea\x82\xcd\x8b\xf3\x94\x92\x82\xc5\x8b\xe6\x90\xd8\x82\xe8\x82\xdc\x82\xb7"
     "\x81\x42"
     "esc \x82\xa9\x81\x41\x8b\xf3\x82\xcc\x8d\x73\x82\xc5\x82\xcc Ctrl-D (\x93\xfc"
     "\x97\xcd\x82\xcc\x8f\x49\x82\xed\x82\xe8) \x82\xc5\x8f\x49\x97\xb9\x82\xb5\x81\x41"
     "\n"
     "var \x82\xc5\x83\x6f\x81\x5b\x83\x57\x83\x87\x83\x93\x82\xf0\x95\x5c\x8e\xa6\x82\xb5"
     "\x82\xdc\x82\xb7\x81\x42help \x82\xc6\x82\xa2\x82\xa4\x83\x52\x83\x7d\x83\x93"
     "\x83\x68\x82\xcd\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x82\xf1\x81\x42\n"
     "\x8e\x67\x82\xa6\x82\xc8\x82\xa2\x8c\xea\x82\xcc\x82\xa0\x82\xc6\x82\xcd\x82\xbb"
     "\x82\xcc\x8e\xae\x82\xf0\x95\xb7\x82\xab\x92\xbc\x82\xb7\x82\xcc\x82\xc5\x81\x41"
     "\x82\xbb\x82\xb1\x82\xc5\x93\xfc\x97\xcd\x82\xb5\x82\xbd\x8c\xea\x82\xcd\x95\x4b"
     "\x82\xb8\x8e\xae\x82\xc6\x82\xb5\x82\xc4\n"
     "\x88\xb5\x82\xed\x82\xea\x82\xdc\x82\xb7\x81\x42\x82\xbb\x82\xb1\x82\xc5\x82\xcc"
     " esc \x82\xcd\x8c\x76\x8e\x5a\x82\xb3\x82\xea (calc_syntaxerror!, esc=0.00000"
     "0)\x81\x41\n"
     "\x8e\x9f\x82\xcc esc \x82\xc5\x91\xce\x98\x62\x82\xaa\x8f\x49\x82\xed\x82\xe8"
     "\x82\xdc\x82\xb7\x81\x42\n",
     "\n"
     "対話では、入力した語の一つひとつが (1+2)*3 や p(9,5) のような式です。\n"
     "語は空白で区切ります。esc か、空の行での Ctrl-D (入力の終わり) で終了し、\n"
     "var でバージョンを表示します。help というコマンドはありません。\n"
     "使えない語のあとはその式を聞き直すので、そこで入力した語は必ず式として\n"
     "扱われます。そこでの esc は計算され (calc_syntaxerror!, esc=0.000000)、\n"
     "次の esc で対話が終わります。\n"},
    {TextId::help_functions, TextKind::command_line,
     "\n"
     "Functions (angles in radians; a truth value is 1 or 0, any non-zero true):\n",
     "\n"
     "Functions (angles in radians; a truth value is 1 or 0, any non-zero true):\n"},
    {TextId::help_functions_ja, TextKind::command_line,
     "\n"
     "\x8a\xd6\x90\x94 (\x8a\x70\x93\x78\x82\xcd\x83\x89\x83\x57\x83\x41\x83\x93\x81\x42"
     "\x90\x5e\x97\x9d\x92\x6c\x82\xcd 1 \x82\xa9 0 \x82\xc5\x81\x41"
     "0 \x88\xc8\x8a\x4f\x82\xcd\x90\x5e):\n",
     "\n"
     "関数 (角度はラジアン。真理値は 1 か 0 で、0 以外は真):\n"},
    {TextId::function_nofunc, TextKind::command_line,
     "a itself, as a value of ten significant digits",
     "a itself, as a value of ten significant digits"},
    {TextId::function_nofunc_ja, TextKind::command_line,
     "a \x82\xbb\x82\xcc\x82\xe0\x82\xcc (\x97\x4c\x8c\xf8\x90\x94\x8e\x9a 10 \x8c\x85"
     "\x82\xcc\x92\x6c\x82\xc6\x82\xb5\x82\xc4)",
     "a そのもの (有効数字 10 桁の値として)"},
    {TextId::function_sin, TextKind::command_line,
     "sine",
     "sine"},
    {TextId::function_sin_ja, TextKind::command_line,
     "\x90\xb3\x8c\xb7",
     "正弦"},
    {TextId::function_cos, TextKind::command_line,
     "cosine",
     "cosine"},
    {TextId::function_cos_ja, TextKind::command_line,
     "\x97\x5d\x8c\xb7",
     "余弦"},
    {TextId::function_tan, TextKind::command_line,
     "tangent",
     "tangent"},
    {TextId::function_tan_ja, TextKind::command_line,
     "\x90\xb3\x90\xda",
     "正接"},
    {TextId::function_ln, TextKind::command_line,
     "natural logarithm",
     "natural logarithm"},
    {TextId::function_ln_ja, TextKind::command_line,
     "\x8e\xa9\x91\x52\x91\xce\x90\x94",
     "自然対数"},
    {TextId::function_log10, TextKind::command_line,
     "common logarithm",
     "common logarithm"},
    {TextId::function_log10_ja, TextKind::command_line,
     "\x8f\xed\x97\x70\x91\xce\x90\x94",
     "常用対数"},
    {TextId::function_log, TextKind::command_line,
     "logarithm of a to the base b",
     "logarithm of a to the base b"},
    {TextId::function_log_ja, TextKind::command_line,
     "b \x82\xf0\x92\xea\x82\xc6\x82\xb7\x82\xe9 a \x82\xcc\x91\xce\x90\x94",
     "b を底とする a の対数"},
    {TextId::function_exp, TextKind::command_line,
     "e to the power a",
     "e to the power a"},
    {TextId::function_exp_ja, TextKind::command_line,
     "e \x82\xcc a \x8f\xe6",
     "e の a 乗"},
    {TextId::function_pow, TextKind::command_line,
     "a to the power b, as a^b",
     "a to the power b, as a^b"},
    {TextId::function_pow_ja, TextKind::command_line,
     "a \x82\xcc b \x8f\xe6 (a^b \x82\xc6\x93\xaf\x82\xb6)",
     "a の b 乗 (a^b と同じ)"},
    {TextId::function_sqrt, TextKind::command_line,
     "square root",
     "square root"},
    {TextId::function_sqrt_ja, TextKind::command_line,
     "\x95\xbd\x95\xfb\x8d\xaa",
     "平方根"},
    {TextId::function_factorial, TextKind::command_line,
     "a!; a fraction's factors run down to the first below 2",
     "a!; a fraction's factors run down to the first below 2"},
    {TextId::function_factorial_ja, TextKind::command_line,
     "a \x82\xcc\x8a\x4b\x8f\xe6\x81\x42\x8f\xac\x90\x94\x82\xc5\x82\xcd 2 \x96\xa2"
     "\x96\x9e\x82\xcc\x8d\xc5\x8f\x89\x82\xcc\x88\xf6\x90\x94\x82\xdc\x82\xc5\x8a\x7c"
     "\x82\xaf\x82\xe9",
     "a の階乗。小数では 2 未満の最初の因数まで掛ける"},
    {TextId::function_p, TextKind::command_line,
     "n(n-1)...(n-r+1), r factors; 0 when r is 0",
     "n(n-1)...(n-r+1), r factors; 0 when r is 0"},
    {TextId::function_p_ja, TextKind::command_line,
     "n(n-1)\x81\x63(n-r+1) \x82\xcc r \x8c\xc2\x82\xcc\x90\xcf\x81\x42r \x82\xaa 0"
     " \x82\xc8\x82\xe7 0",
     "n(n-1)…(n-r+1) の r 個の積。r が 0 なら 0"},
    {TextId::function_c, TextKind::command_line,
     "not the binomial coefficient: its own product, c(5,2) is 15",
     "not the binomial coefficient: its own product, c(5,2) is 15"},
    {TextId::function_c_ja, TextKind::command_line,
     "\x93\xf1\x8d\x80\x8c\x57\x90\x94\x82\xc5\x82\xcd\x82\xc8\x82\xad\x93\xc6\x8e\xa9"
     "\x82\xcc\x90\xcf (c(5,2) \x82\xcd 15)",
     "二項係数ではなく独自の積 (c(5,2) は 15)"},
    {TextId::function_rtod, TextKind::command_line,
     "(a mod 360)*2*3.141592653, not radians to degrees",
     "(a mod 360)*2*3.141592653, not radians to degrees"},
    {TextId::function_rtod_ja, TextKind::command_line,
     "(a mod 360)\x81\x7e"
     "2\x81\x7e"
     "3.141592653\x81\x42\x93\x78\x82\xd6\x82\xcc\x95\xcf\x8a\xb7\x82\xc5\x82\xcd\x82\xc8"
     "\x82\xa2",
     "(a mod 360)×2×3.141592653。度への変換ではない"},
    {TextId::function_abs, TextKind::command_line,
     "absolute value",
     "absolute value"},
    {TextId::function_abs_ja, TextKind::command_line,
     "\x90\xe2\x91\xce\x92\x6c",
     "絶対値"},
    {TextId::function_roff, TextKind::command_line,
     "the nearest whole number, halves upwards",
     "the nearest whole number, halves upwards"},
    {TextId::function_roff_ja, TextKind::command_line,
     "\x8d\xc5\x82\xe0\x8b\xdf\x82\xa2\x90\xae\x90\x94 (0.5 \x82\xcd\x90\xd8\x82\xe8"
     "\x8f\xe3\x82\xb0)",
     "最も近い整数 (0.5 は切り上げ)"},
    {TextId::function_ceil, TextKind::command_line,
     "smallest whole number not below a",
     "smallest whole number not below a"},
    {TextId::function_ceil_ja, TextKind::command_line,
     "a \x88\xc8\x8f\xe3\x82\xc5\x8d\xc5\x8f\xac\x82\xcc\x90\xae\x90\x94",
     "a 以上で最小の整数"},
    {TextId::function_loor, TextKind::command_line,
     "largest whole number not above a (there is no floor)",
     "largest whole number not above a (there is no floor)"},
    {TextId::function_loor_ja, TextKind::command_line,
     "a \x88\xc8\x89\xba\x82\xc5\x8d\xc5\x91\xe5\x82\xcc\x90\xae\x90\x94 (floor \x82\xcd"
     "\x82\xc8\x82\xa2)",
     "a 以下で最大の整数 (floor はない)"},
    {TextId::function_not, TextKind::command_line,
     "1 when a is 0, else 0",
     "1 when a is 0, else 0"},
    {TextId::function_not_ja, TextKind::command_line,
     "a \x82\xaa 0 \x82\xc8\x82\xe7 1\x81\x41\x82\xbb\x82\xea\x88\xc8\x8a\x4f\x82\xcd"
     " 0",
     "a が 0 なら 1、それ以外は 0"},
    {TextId::function_and, TextKind::command_line,
     "1 when both are true; b only when a is true",
     "1 when both are true; b only when a is true"},
    {TextId::function_and_ja, TextKind::command_line,
     "\x97\xbc\x95\xfb\x82\xaa\x90\x5e\x82\xc8\x82\xe7 1\x81\x42"
     "b \x82\xcd a \x82\xaa\x90\x5e\x82\xcc\x82\xc6\x82\xab\x82\xbe\x82\xaf\x8c\x76"
     "\x8e\x5a",
     "両方が真なら 1。b は a が真のときだけ計算"},
    {TextId::function_or, TextKind::command_line,
     "1 when either is true; b only when a is false",
     "1 when either is true; b only when a is false"},
    {TextId::function_or_ja, TextKind::command_line,
     "\x82\xc7\x82\xbf\x82\xe7\x82\xa9\x82\xaa\x90\x5e\x82\xc8\x82\xe7 1\x81\x42"
     "b \x82\xcd a \x82\xaa\x8b\x55\x82\xcc\x82\xc6\x82\xab\x82\xbe\x82\xaf\x8c\x76"
     "\x8e\x5a",
     "どちらかが真なら 1。b は a が偽のときだけ計算"},
    {TextId::function_nand, TextKind::command_line,
     "not and(a,b)",
     "not and(a,b)"},
    {TextId::function_nand_ja, TextKind::command_line,
     "and(a,b) \x82\xcc\x94\xdb\x92\xe8",
     "and(a,b) の否定"},
    {TextId::function_nor, TextKind::command_line,
     "not or(a,b)",
     "not or(a,b)"},
    {TextId::function_nor_ja, TextKind::command_line,
     "or(a,b) \x82\xcc\x94\xdb\x92\xe8",
     "or(a,b) の否定"},
    {TextId::function_xor, TextKind::command_line,
     "1 when exactly one is true",
     "1 when exactly one is true"},
    {TextId::function_xor_ja, TextKind::command_line,
     "\x88\xea\x95\xfb\x82\xbe\x82\xaf\x82\xaa\x90\x5e\x82\xc8\x82\xe7 1",
     "一方だけが真なら 1"},
    {TextId::function_asin, TextKind::command_line,
     "arc sine",
     "arc sine"},
    {TextId::function_asin_ja, TextKind::command_line,
     "\x8b\x74\x90\xb3\x8c\xb7",
     "逆正弦"},
    {TextId::function_acos, TextKind::command_line,
     "arc cosine",
     "arc cosine"},
    {TextId::function_acos_ja, TextKind::command_line,
     "\x8b\x74\x97\x5d\x8c\xb7",
     "逆余弦"},
    {TextId::function_atan, TextKind::command_line,
     "arc tangent",
     "arc tangent"},
    {TextId::function_atan_ja, TextKind::command_line,
     "\x8b\x74\x90\xb3\x90\xda",
     "逆正接"},
    {TextId::function_cosec, TextKind::command_line,
     "1/sin(a)",
     "1/sin(a)"},
    {TextId::function_cosec_ja, TextKind::command_line,
     "1/sin(a)",
     "1/sin(a)"},
    {TextId::function_sec, TextKind::command_line,
     "1/cos(a)",
     "1/cos(a)"},
    {TextId::function_sec_ja, TextKind::command_line,
     "1/cos(a)",
     "1/cos(a)"},
    {TextId::function_cot, TextKind::command_line,
     "1/tan(a)",
     "1/tan(a)"},
    {TextId::function_cot_ja, TextKind::command_line,
     "1/tan(a)",
     "1/tan(a)"},
    {TextId::function_sinh, TextKind::command_line,
     "hyperbolic sine",
     "hyperbolic sine"},
    {TextId::function_sinh_ja, TextKind::command_line,
     "\x91\x6f\x8b\xc8\x90\xfc\x90\xb3\x8c\xb7",
     "双曲線正弦"},
    {TextId::function_cosh, TextKind::command_line,
     "hyperbolic cosine",
     "hyperbolic cosine"},
    {TextId::function_cosh_ja, TextKind::command_line,
     "\x91\x6f\x8b\xc8\x90\xfc\x97\x5d\x8c\xb7",
     "双曲線余弦"},
    {TextId::function_sum, TextKind::command_line,
     "a+b",
     "a+b"},
    {TextId::function_sum_ja, TextKind::command_line,
     "a+b",
     "a+b"},
    {TextId::help_tail, TextKind::command_line,
     "\n"
     "With EXPR or -q every message goes to standard error, and the exit status\n"
     "is 1 when some word had one. HOSHIKAZE_HISTORY names the history file\n"
     "(default ~/.hoshikaze_history); set it empty to keep none.\n",
     "\n"
     "With EXPR or -q every message goes to standard error, and the exit status\n"
     "is 1 when some word had one. HOSHIKAZE_HISTORY names the history file\n"
     "(default ~/.hoshikaze_history); set it empty to keep none.\n"},
    {TextId::help_tail_ja, TextKind::command_line,
     "\n"
     "\x8e\xae\x82\xf0\x97\x5e\x82\xa6\x82\xbd\x82\xc6\x82\xab\x82\xc6 -q \x82\xcc\x82\xc6"
     "\x82\xab\x82\xcd\x81\x41\x83\x81\x83\x62\x83\x5a\x81\x5b\x83\x57\x82\xcd\x82\xb7"
     "\x82\xd7\x82\xc4\x95\x57\x8f\x80\x83\x47\x83\x89\x81\x5b\x82\xc9\x8f\x91\x82\xa9"
     "\x82\xea\x81\x41\n"
     "\x83\x81\x83\x62\x83\x5a\x81\x5b\x83\x57\x82\xcc\x8f\x6f\x82\xbd\x8c\xea\x82\xaa"
     "\x82\xa0\x82\xea\x82\xce\x8f\x49\x97\xb9\x83\x58\x83\x65\x81\x5b\x83\x5e\x83\x58"
     "\x82\xcd 1 \x82\xc5\x82\xb7\x81\x42\x97\x9a\x97\xf0\x83\x74\x83\x40\x83\x43\x83\x8b"
     "\x82\xcd\n"
     "HOSHIKAZE_HISTORY \x82\xc5\x8e\x77\x92\xe8\x82\xb5\x82\xdc\x82\xb7 (\x8a\xf9\x92\xe8"
     "\x82\xcd ~/.hoshikaze_history\x81\x41\x8b\xf3\x82\xc8\x82\xe7\x8e\x63\x82\xb3"
     "\x82\xc8\x82\xa2)\x81\x42\n",
     "\n"
     "式を与えたときと -q のときは、メッセージはすべて標準エラーに書かれ、\n"
     "メッセージの出た語があれば終了ステータスは 1 です。履歴ファイルは\n"
     "HOSHIKAZE_HISTORY で指定します (既定は ~/.hoshikaze_history、空なら残さない)。\n"},
    {TextId::unknown_option, TextKind::command_line,
     "hoshikaze: unknown option",
     "hoshikaze: unknown option"},
    {TextId::unknown_option_ja, TextKind::command_line,
     "hoshikaze: \x95\x73\x96\xbe\x82\xc8\x83\x49\x83\x76\x83\x56\x83\x87\x83\x93\x82\xc5"
     "\x82\xb7:",
     "hoshikaze: 不明なオプションです:"},
    {TextId::option_takes_no_value, TextKind::command_line,
     "hoshikaze: option takes no value",
     "hoshikaze: option takes no value"},
    {TextId::option_takes_no_value_ja, TextKind::command_line,
     "hoshikaze: \x82\xb1\x82\xcc\x83\x49\x83\x76\x83\x56\x83\x87\x83\x93\x82\xcd\x92\x6c"
     "\x82\xf0\x82\xc6\x82\xe8\x82\xdc\x82\xb9\x82\xf1:",
     "hoshikaze: このオプションは値をとりません:"},
    {TextId::option_needs_a_value, TextKind::command_line,
     "hoshikaze: option needs a value",
     "hoshikaze: option needs a value"},
    {TextId::option_needs_a_value_ja, TextKind::command_line,
     "hoshikaze: \x82\xb1\x82\xcc\x83\x49\x83\x76\x83\x56\x83\x87\x83\x93\x82\xc9\x82\xcd"
     "\x92\x6c\x82\xaa\x95\x4b\x97\x76\x82\xc5\x82\xb7:",
     "hoshikaze: このオプションには値が必要です:"},
    {TextId::unknown_encoding, TextKind::command_line,
     "hoshikaze: unknown encoding",
     "hoshikaze: unknown encoding"},
    {TextId::unknown_encoding_ja, TextKind::command_line,
     "hoshikaze: \x95\x73\x96\xbe\x82\xc8\x83\x47\x83\x93\x83\x52\x81\x5b\x83\x66\x83\x42"
     "\x83\x93\x83\x4f\x82\xc5\x82\xb7:",
     "hoshikaze: 不明なエンコーディングです:"},
    {TextId::known_encodings, TextKind::command_line,
     "Known encodings, in any case: utf-8, utf8, sjis, shift_jis, cp932, ms932, win"
     "dows-31j\n",
     "Known encodings, in any case: utf-8, utf8, sjis, shift_jis, cp932, ms932, windows-31j\n"},
    {TextId::known_encodings_ja, TextKind::command_line,
     "\x8e\x67\x82\xa6\x82\xe9\x83\x47\x83\x93\x83\x52\x81\x5b\x83\x66\x83\x42\x83\x93"
     "\x83\x4f (\x91\xe5\x95\xb6\x8e\x9a\x8f\xac\x95\xb6\x8e\x9a\x82\xcd\x96\xe2\x82\xed"
     "\x82\xc8\x82\xa2): utf-8, utf8, sjis, shift_jis, cp932, ms932, windows-31j\n",
     "使えるエンコーディング (大文字小文字は問わない): utf-8, utf8, sjis, shift_jis, cp932, ms932, windows-31j\n"},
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

// The first of the command line's texts; every row from it on is one of them.
inline constexpr TextId first_command_line_text = TextId::usage;

static_assert(
    [] {
      for (std::size_t i = 0; i < std::size(texts); ++i) {
        const bool command_line = i >= static_cast<std::size_t>(first_command_line_text);
        if ((texts[i].kind == TextKind::command_line) != command_line)
          return false;
        // An English row (an even offset from the first) is ASCII, the same in both columns.
        const bool english =
            command_line && (i - static_cast<std::size_t>(first_command_line_text)) % 2 == 0;
        if (english && texts[i].sjis != texts[i].utf8)
          return false;
        for (const char c : texts[i].sjis) {
          if (english && static_cast<unsigned char>(c) >= 0x80)
            return false;
        }
      }
      return true;
    }(),
    "the command line's texts stand last, each in English and then in Japanese");

// The row of `id`.
constexpr const Text& text_of(TextId id) noexcept {
  return texts[static_cast<std::size_t>(id)];
}

// The Shift_JIS bytes of `id`, as the program writes them.
constexpr std::string_view sjis_of(TextId id) noexcept {
  return text_of(id).sjis;
}

}  // namespace hoshikaze
