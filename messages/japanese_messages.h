#pragma once
// The Japanese texts of the programs' messages. A message is made in
// English where it arises, as it always was, and turned into Japanese only
// where it is said to a user who reads Japanese: the English text is the
// key of its Japanese one, as in a gettext catalogue, so the English
// messages stay byte for byte what they were.
#include <string>
#include <string_view>

namespace parubo::messages {

// The Japanese text of an English message of parubo-cli or parubo, or the
// English text unchanged when the catalogue does not know it. The parts a
// message quotes (an option's value, a file name) are kept as they are; a
// known English reason inside a message (such as "is a folder") is given in
// Japanese too.
std::string japanese_text(std::string_view english);

// `english` in the user's language: japanese_text when `japanese`, the
// English text itself otherwise.
std::string in_user_language(std::string_view english, bool japanese);

// parubo --help in Japanese; it says what the English text says.
std::string_view parubo_help_japanese();

}  // namespace parubo::messages
