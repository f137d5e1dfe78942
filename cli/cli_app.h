#pragma once
// parubo-cli as a function, so tests can run it without a process.
#include <iosfwd>
#include <span>
#include <string>

namespace parubo::cli {

// Runs parubo-cli with `args` (the arguments after the program name), reading
// dates from `in` when none are given. Returns the exit status: 0 all dates
// resolved, 1 a date was rejected, 2 usage error or unreadable settings file.
int run_cli(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace parubo::cli
