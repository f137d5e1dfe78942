/*
 * Decides from three locale values whether messages are Japanese; with LC_ALL=C, a LANG of
 * ja_JP.UTF-8 is not consulted.
 */
#include "message_language.h"

#include <string_view>

namespace parubo::messages {

bool messages_locale_is_japanese(const char* lc_all, const char* lc_messages, const char* lang) {
    for (const char* value : {lc_all, lc_messages, lang}) {
        if (value && *value) return std::string_view(value).starts_with("ja");
    }
    return false;
}

}  // namespace parubo::messages
