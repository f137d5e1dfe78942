#pragma once
// Whether the user reads the program's messages in Japanese: on POSIX
// systems the locale of messages in the environment, on Windows the user's
// display language.

namespace parubo::cli {

bool user_reads_japanese();

}  // namespace parubo::cli
