/*
 * Passes the environment's locale variables, null when unset, to messages_locale_is_japanese in
 * order of precedence.
 */
#include <cstdlib>

#include "message_language.h"

namespace parubo::messages {

bool user_reads_japanese() {
    return messages_locale_is_japanese(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace parubo::messages
