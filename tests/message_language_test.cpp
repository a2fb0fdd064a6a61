// The language of the help and the option errors, from the locale variables
// alone: their order, a Japanese locale's name, and whether its character
// type can show Japanese.
#include "console/message_language.hpp"

#include <gtest/gtest.h>

#include <string>

namespace hoshikaze {
namespace {

struct LanguageCase {
  LocaleVariables variables;  // LC_ALL, LC_MESSAGES, LC_CTYPE, LANG
  MessageLanguage expected;
};

constexpr auto english = MessageLanguage::english;
constexpr auto utf8 = MessageLanguage::japanese_utf8;
constexpr auto sjis = MessageLanguage::japanese_sjis;

const LanguageCase language_cases[] = {
    {{nullptr, nullptr, nullptr, nullptr}, english},
    {{nullptr, nullptr, nullptr, "C"}, english},
    {{nullptr, nullptr, nullptr, "C.UTF-8"}, english},
    {{nullptr, nullptr, nullptr, "en_US.UTF-8"}, english},
    {{nullptr, nullptr, nullptr, "ja_JP.UTF-8"}, utf8},
    {{nullptr, nullptr, nullptr, "ja_JP.utf8"}, utf8},
    {{nullptr, nullptr, nullptr, "ja_JP.UTF-8@modifier"}, utf8},
    {{nullptr, nullptr, nullptr, "ja_JP.SJIS"}, sjis},
    {{nullptr, nullptr, nullptr, "ja_JP.Shift_JIS"}, sjis},
    {{nullptr, nullptr, nullptr, "ja_JP.CP932"}, sjis},
    // Japanese that the character type cannot show: no codeset, or one of another kind.
    {{nullptr, nullptr, nullptr, "ja_JP"}, english},
    {{nullptr, nullptr, nullptr, "ja"}, english},
    {{nullptr, nullptr, nullptr, "ja_JP.eucJP"}, english},
    {{nullptr, nullptr, nullptr, "jam.UTF-8"}, english},  // not a Japanese name
    // LC_ALL first, for both the messages and the character type.
    {{"C", nullptr, nullptr, "ja_JP.UTF-8"}, english},
    {{"ja_JP.UTF-8", "C", "C", "C"}, utf8},
    {{"ja_JP.SJIS", nullptr, nullptr, "ja_JP.UTF-8"}, sjis},
    // LC_MESSAGES names the language, LC_CTYPE what can be shown.
    {{nullptr, "ja_JP.UTF-8", nullptr, "C"}, english},
    {{nullptr, "ja_JP.UTF-8", nullptr, "C.UTF-8"}, utf8},
    {{nullptr, "ja_JP.UTF-8", "C.UTF-8", "C"}, utf8},
    {{nullptr, "ja_JP", "en_US.UTF-8", nullptr}, utf8},
    {{nullptr, "C", "ja_JP.UTF-8", "ja_JP.UTF-8"}, english},
    {{nullptr, nullptr, "C", "ja_JP.UTF-8"}, english},
    // Shift_JIS shows Japanese only in a Japanese locale.
    {{nullptr, "ja_JP.UTF-8", "C.SJIS", nullptr}, english},
    // An empty variable counts as unset.
    {{"", "", "", "ja_JP.UTF-8"}, utf8},
    {{"", "ja_JP.UTF-8", "", "C"}, english},
};

TEST(MessageLanguageTest, FromTheLocaleVariables) {
  const auto shown = [](const char* value) {
    return value == nullptr ? std::string("(unset)")
                            : std::string(1, '"').append(value).append(1, '"');
  };
  for (const LanguageCase& row : language_cases) {
    const LocaleVariables& v = row.variables;
    SCOPED_TRACE("LC_ALL=" + shown(v.lc_all) + " LC_MESSAGES=" + shown(v.lc_messages) +
                 " LC_CTYPE=" + shown(v.lc_ctype) + " LANG=" + shown(v.lang));
    EXPECT_EQ(message_language(row.variables), row.expected);
  }
}

}  // namespace
}  // namespace hoshikaze
