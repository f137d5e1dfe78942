/*
 * Picks the Japanese or the English --help text by a flag.
 */
#include "help_language.h"

#include "command_line.h"

namespace parubo::cli {

std::string_view help_text(bool japanese) { return japanese ? full_usage_japanese() : full_usage(); }

}  // namespace parubo::cli
