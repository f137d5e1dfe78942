#pragma once
// The options that teach the calendar (--closed, --holidays-csv) and the
// one that makes CSV open cleanly in Excel (--bom), read apart from the
// others.
#include <optional>
#include <string>
#include <string_view>

#include "command_line.h"

namespace parubo::cli {

// Sets the option `name` when it is one of these: nullopt when it is none of
// them, else "" or the error text.
std::optional<std::string> apply_calendar_data_option(CliOptions& options, std::string_view name,
                                                      std::string_view value);

// The combinations these options refuse; "" when fine.
std::string check_calendar_data_options(const CliOptions& options);

}  // namespace parubo::cli
