#pragma once
// Which language --help speaks: Japanese for a user whose messages are in
// Japanese, English otherwise.
#include <string_view>

namespace parubo::cli {

// The POSIX rule for the language of messages: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty names the locale, and the
// messages are Japanese when that name starts with "ja" (ja, ja_JP.UTF-8,
// ja_JP.eucJP). A null pointer stands for a variable that is not set.
bool messages_locale_is_japanese(const char* lc_all, const char* lc_messages, const char* lang);

// The --help text in the user's language: `japanese` chooses the Japanese one.
std::string_view help_text(bool japanese);

}  // namespace parubo::cli
