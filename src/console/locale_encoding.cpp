// locale_encoding: the codeset of the locale set for LC_CTYPE, or that of the
// locale's name where the system cannot set it.
#include "console/locale_encoding.hpp"

#ifndef _WIN32
#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "text/ascii_case.hpp"
#endif

namespace hoshikaze {
namespace {

#ifndef _WIN32

// The locale that LC_CTYPE takes by name: the first of LC_ALL, LC_CTYPE and
// LANG that is set and not empty.
std::string_view ctype_locale_name() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0')
      return value;
  }
  return {};
}

// Whether the locale name LANGUAGE_TERRITORY.CODESET@MODIFIER names UTF-8.
bool name_says_utf8(std::string_view name) {
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos)
    return false;
  std::string_view codeset = name.substr(dot + 1);
  codeset = codeset.substr(0, codeset.find('@'));
  return equal_ignoring_ascii_case(codeset, "UTF-8") || equal_ignoring_ascii_case(codeset, "utf8");
}

#endif

}  // namespace

TextEncoding locale_encoding() {
#ifdef _WIN32
  return TextEncoding::shift_jis;
#else
  if (std::setlocale(LC_CTYPE, "") == nullptr)
    return name_says_utf8(ctype_locale_name()) ? TextEncoding::utf8 : TextEncoding::shift_jis;
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0 ? TextEncoding::utf8
                                                                  : TextEncoding::shift_jis;
#endif
}

}  // namespace hoshikaze
