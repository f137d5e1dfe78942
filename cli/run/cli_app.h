#pragma once
// parubo-cli as a function, so tests can run it without a process.
#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>

namespace parubo::cli {

// Runs parubo-cli with `args` (the arguments after the program name), reading
// dates from `in` when none are given; `input_problem`, when given, is asked
// before `in` is read and names what makes it unusable (closed, a folder).
// Returns the exit status: 0 all dates resolved, 1 a date was rejected or
// the output could not be written, 2 usage error, unusable settings file or
// standard input.
int run_cli(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err,
            const std::function<std::optional<std::string>()>& input_problem = {});

}  // namespace parubo::cli
