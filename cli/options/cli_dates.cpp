/*
 * Tries the clerks' forms first; a text read_clerk_date does not take goes to the window and ISO
 * reader.
 */
#include "cli_dates.h"

#include "typed_dates/clerk_dates.h"

namespace parubo::cli {

TypedDate read_cli_date(std::string_view text) {
    if (auto clerk = read_clerk_date(text)) return {clerk->date, clerk->message, std::nullopt};
    return read_typed_date_or_iso(text);
}

}  // namespace parubo::cli
