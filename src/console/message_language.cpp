// message_language: the POSIX order of the locale variables, and the codeset
// of a locale name ("language_TERRITORY.codeset@modifier") read from the name
// itself, so that a locale need not be installed to be recognised.
#include "console/message_language.hpp"

#include <cstdlib>
#include <string_view>

namespace hoshikaze {
namespace {

// The first of `names` that is set and not empty, else "".
std::string_view first_set(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (name != nullptr && *name != '\0')
      return name;
  }
  return {};
}

bool is_japanese(std::string_view locale) {
  return locale.starts_with("ja") &&
         (locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '@');
}

// The codeset of `locale` in lower case, without "-" and "_": "utf8" for
// "ja_JP.UTF-8", "" where the name has none.
struct Codeset {
  char letters[16] = {};
  std::size_t size = 0;
  [[nodiscard]] std::string_view view() const { return {letters, size}; }
};

Codeset codeset_of(std::string_view locale) {
  Codeset codeset;
  const std::size_t dot = locale.find('.');
  if (dot == std::string_view::npos)
    return codeset;
  for (const char c : locale.substr(dot + 1)) {
    if (c == '@')
      break;
    if (c == '-' || c == '_')
      continue;
    if (codeset.size == sizeof codeset.letters)
      return {};  // longer than any codeset recognised here
    codeset.letters[codeset.size++] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return codeset;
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
