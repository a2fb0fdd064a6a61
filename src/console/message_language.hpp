// The language of the help, the usage error and the option errors: Japanese
// where the locale's messages are Japanese and its character type can show
// them, English everywhere else. Only the environment is read: the locale of
// the C library is left alone, so nothing else of the run depends on it.
#pragma once

#include <cstdint>

namespace hoshikaze {

enum class MessageLanguage : std::uint8_t {
  english,        // ASCII, which every terminal and file shows
  japanese_utf8,  // the Japanese rows in UTF-8
  japanese_sjis,  // the Japanese rows as their Shift_JIS bytes
};

// The locale variables of the environment; nullptr or empty where not set.
struct LocaleVariables {
  const char* lc_all;
  const char* lc_messages;
  const char* lc_ctype;
  const char* lang;
};

// Japanese when the messages' locale (the first set of LC_ALL, LC_MESSAGES,
// LANG) is a Japanese one ("ja", "ja_JP.UTF-8", ...) and the character type's
// (the first set of LC_ALL, LC_CTYPE, LANG) codeset is UTF-8, or Shift_JIS in
// a Japanese locale (ja_JP.SJIS); English otherwise.
MessageLanguage message_language(const LocaleVariables& variables);

// MessageLanguage::english, whatever the environment says.
MessageLanguage english_messages();

// message_language of this process's environment; always English on Windows,
// whose programs take no language from these variables.
MessageLanguage environment_message_language();

}  // namespace hoshikaze
