#pragma once
// The options of parubo-cli and the texts that explain them.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace parubo::cli {

inline constexpr std::string_view kProgramName = "parubo-cli";
inline constexpr int kMaxMonths = 100000;

struct CliOptions {
    bool help = false;
    bool json = false;
    int months = 1;                            // the date itself plus months-1 steps
    std::optional<std::string> settings_file;  // SE.DAT-format file to read
    // Day-class and year-display switches; unset ones keep what the settings
    // give. They apply after the settings file, whatever their order.
    std::optional<bool> saturday, sunday, holidays, new_year;
    std::optional<int> year_display;  // kWesternYears or kEraYears
    std::vector<std::string> dates;   // empty: read standard input
};

struct ParsedCommandLine {
    std::optional<CliOptions> options;  // nullopt on a usage error
    std::string error;                  // what was wrong, without program name
};

// Reads the arguments after the program name. Options may come before or
// after dates; "--" ends them, so every later argument is a date.
ParsedCommandLine parse_command_line(std::span<const std::string> args);

// The one-line reminder printed with a usage error, and the full --help text.
std::string_view short_usage();
std::string_view full_usage();

}  // namespace parubo::cli
