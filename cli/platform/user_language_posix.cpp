/*
 * Hands over the locale variables in POSIX order of precedence; an unset one arrives as null.
 */
#include "user_language.h"

#include <cstdlib>

#include "help_language.h"

namespace parubo::cli {

bool user_reads_japanese() {
    return messages_locale_is_japanese(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace parubo::cli
