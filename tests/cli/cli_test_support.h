#pragma once
// Running parubo-cli in-process for a test: its arguments and standard input
// in, its exit status and both outputs back.
#include <sstream>
#include <string>
#include <vector>

#include "cli_app.h"

namespace parubo::cli::test {

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline CliRun run(std::vector<std::string> args, const std::string& input = {}) {
    std::istringstream in(input);
    std::ostringstream out, err;
    CliRun result;
    result.status = run_cli(args, in, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
}

inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

}  // namespace parubo::cli::test
