#include "help_language.h"

#include "command_line.h"

namespace parubo::cli {

bool messages_locale_is_japanese(const char* lc_all, const char* lc_messages, const char* lang) {
    for (const char* value : {lc_all, lc_messages, lang}) {
        if (value && *value) return std::string_view(value).starts_with("ja");
    }
    return false;
}

std::string_view help_text(bool japanese) { return japanese ? full_usage_japanese() : full_usage(); }

}  // namespace parubo::cli
