#pragma once
// Which language the programs speak to the user: Japanese for a user whose
// messages are in Japanese, English otherwise. parubo-cli and parubo decide
// it the same way, here.
namespace parubo::messages {

// The POSIX rule for the language of messages: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty names the locale, and the
// messages are Japanese when that name starts with "ja" (ja, ja_JP.UTF-8,
// ja_JP.eucJP). A null pointer stands for a variable that is not set.
bool messages_locale_is_japanese(const char* lc_all, const char* lc_messages, const char* lang);

// Whether the user reads the program's messages in Japanese: on POSIX
// systems the locale of messages in the environment, on Windows the user's
// display language.
bool user_reads_japanese();

}  // namespace parubo::messages
