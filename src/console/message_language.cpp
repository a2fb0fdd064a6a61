// message_language: the POSIX order of the locale variables, and the codeset
// of a locale name read from the name itself (locale_names.hpp).
#include "console/message_language.hpp"

#include <cstdlib>
#include <string_view>

#include "console/locale_names.hpp"

namespace hoshikaze {
namespace {

bool is_japanese(std::string_view locale) {
  return locale.starts_with("ja") &&
         (locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '@');
}

// The spellings of Shift_JIS as a codeset of a locale name, folded as codeset_of folds.
constexpr std::string_view sjis_codesets[] = {"sjis", "shiftjis", "cp932", "ms932", "windows31j"};

}  // namespace

MessageLanguage message_language(const LocaleVariables& variables) {
  const std::string_view messages =
      first_set({variables.lc_all, variables.lc_messages, variables.lang});
  if (!is_japanese(messages))
    return MessageLanguage::english;
  const std::string_view character_type =
      first_set({variables.lc_all, variables.lc_ctype, variables.lang});
  const Codeset codeset = codeset_of(character_type);
  if (codeset.view() == "utf8")
    return MessageLanguage::japanese_utf8;
  for (const std::string_view sjis : sjis_codesets) {
    if (codeset.view() == sjis && is_japanese(character_type))
      return MessageLanguage::japanese_sjis;
  }
  return MessageLanguage::english;
}

MessageLanguage english_messages() {
  return MessageLanguage::english;
}

MessageLanguage environment_message_language() {
#ifdef _WIN32
  return MessageLanguage::english;
#else
  return message_language({std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                           std::getenv("LC_CTYPE"), std::getenv("LANG")});
#endif
}

}  // namespace hoshikaze
