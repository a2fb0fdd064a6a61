// locale_encoding: the codeset of the locale set for LC_CTYPE, or that of the
// locale's name where the system cannot set it.
#include "console/locale_encoding.hpp"

#ifndef _WIN32
#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

#include "console/locale_names.hpp"
#endif

namespace hoshikaze {
namespace {

#ifndef _WIN32

#endif

}  // namespace

TextEncoding locale_encoding() {
#ifdef _WIN32
  return TextEncoding::shift_jis;
#else
  if (std::setlocale(LC_CTYPE, "") == nullptr)
    return codeset_of(
               first_set({std::getenv("LC_ALL"), std::getenv("LC_CTYPE"), std::getenv("LANG")}))
                       .view() == "utf8"
               ? TextEncoding::utf8
               : TextEncoding::shift_jis;
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0 ? TextEncoding::utf8
                                                                  : TextEncoding::shift_jis;
#endif
}

}  // namespace hoshikaze
