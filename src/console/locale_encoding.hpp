// The encoding of the user's locale, as command-line programs follow it:
// UTF-8 where its character type is UTF-8, Shift_JIS under every other locale.
#pragma once

#include "console/character_conversion.hpp"

namespace hoshikaze {

// UTF-8 when the character type of the user's locale is UTF-8, else Shift_JIS.
// The locale is set for LC_CTYPE alone (setlocale(LC_CTYPE, ""), which takes
// LC_ALL, LC_CTYPE and LANG in the order POSIX gives them), so that the
// result line keeps its decimal point; where the system lacks the locale
// named, its name decides (a codeset of "UTF-8", in any case, with or without its
// "-", as codeset_of reads it).
// Always Shift_JIS on Windows, whose command line and byte streams stay in
// the program's code page 932.
TextEncoding locale_encoding();

}  // namespace hoshikaze
