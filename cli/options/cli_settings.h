#pragma once
// The settings parubo-cli resolves with: defaults or a settings file, then the
// switches of the command line.
#include <optional>
#include <string>

#include "command_line.h"
#include "window/module1.h"

namespace parubo::cli {

// Fills the settings of `m` as options say. Returns an error text (without
// the program name) when the settings file cannot be read or is incomplete.
std::optional<std::string> apply_settings(Module1& m, const CliOptions& options);

}  // namespace parubo::cli
