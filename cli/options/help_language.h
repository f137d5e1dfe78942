#pragma once
// Which language --help speaks: Japanese for a user whose messages are in
// Japanese (message_language.h decides), English otherwise.
#include <string_view>

namespace parubo::cli {

// The --help text in the user's language: `japanese` chooses the Japanese one.
std::string_view help_text(bool japanese);

}  // namespace parubo::cli
