#pragma once
// The program's command line: with no argument, the window on its own
// calendar; `--calendar law|bank|government`, `--closed FILE` and
// `--holidays-csv FILE` start the same windows on the enacted holidays, the
// bank's or the government offices' closing days, with the official list of
// holidays and the user's own closed and open days, as parubo-cli takes them.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "window/chosen_calendar.h"

namespace parubo::ui {

// Exit status for a command line or closed-days file the program refuses.
inline constexpr int kBadArgumentsExit = 2;

struct StartOptions {
    std::optional<BaseCalendar> base;  // none: the window's own calendar
    std::optional<std::filesystem::path> closed_file;
    std::optional<std::filesystem::path> holidays_csv;
    bool help = false;
};

struct StartOptionsError {
    std::string message;   // one line in English, without the program's name
    std::string japanese;  // the same line in Japanese
};

// Reads the arguments after the program's name (Qt's own already taken out).
// `--closed FILE` or `--holidays-csv FILE` alone lays the files over the bank
// calendar; with `--calendar window` they are refused, as the window's
// calendar takes none.
std::variant<StartOptions, StartOptionsError> read_start_options(const std::vector<std::string>& arguments);

// What --help prints.
std::string start_options_help();

// Whether the arguments ask for --help (or -h): answered before the window
// system is reached, so it works without a display.
bool asks_for_help(const std::vector<std::string>& arguments);

// Builds the calendar the options ask for, reading the files: none for the
// window's own calendar, or the message of the file that cannot be read
// (its option, its name and the line).
std::variant<std::unique_ptr<ChosenCalendar>, StartOptionsError> chosen_calendar(const StartOptions& options);

// The program's start from its arguments: read_start_options, then, unless
// --help is asked, chosen_calendar. What each front end does with it.
struct StartRequest {
    bool help = false;
    std::unique_ptr<ChosenCalendar> calendar;  // none: the window's own
};
std::variant<StartRequest, StartOptionsError> read_start_request(const std::vector<std::string>& arguments);

}  // namespace parubo::ui
