#pragma once
// The program's command line: with no argument, the window on its own
// calendar; `--calendar law|bank|government` and `--closed FILE` start the
// same windows on the enacted holidays, the bank's or the government
// offices' closing days, with the user's own closed and open days.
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
    std::optional<CalendarPreset> preset;  // none: the window's own calendar
    std::optional<std::filesystem::path> closed_file;
    bool help = false;
};

struct StartOptionsError {
    std::string message;  // one line, without the program's name
};

// Reads the arguments after the program's name (Qt's own already taken out).
// `--closed FILE` alone lays the user's days over the bank calendar; with
// `--calendar window` it is refused, as the window's calendar takes none.
std::variant<StartOptions, StartOptionsError> read_start_options(const std::vector<std::string>& arguments);

// What --help prints.
std::string start_options_help();

// Whether the arguments ask for --help (or -h): answered before the window
// system is reached, so it works without a display.
bool asks_for_help(const std::vector<std::string>& arguments);

// Builds the calendar the options ask for, reading the closed-days file:
// none for the window's own calendar, or the file's message (its name and
// the line that cannot be read).
std::variant<std::unique_ptr<ChosenCalendar>, StartOptionsError> chosen_calendar(const StartOptions& options);

}  // namespace parubo::ui
