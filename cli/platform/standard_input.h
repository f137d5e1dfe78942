#pragma once
// What makes the process's standard input unusable for reading dates.
#include <optional>
#include <string>

namespace parubo::cli {

// "standard input is closed", "... is a folder", "... is not open for
// reading", or nullopt when it can be read.
std::optional<std::string> standard_input_problem();

}  // namespace parubo::cli
