#pragma once
// The calendar a run resolves with, from the command line: the engine's
// calendar stack (calendar/calendar_stack.h) for the chosen calendar, the
// day-class switches and the files the options name.
#include <string>
#include <variant>

#include "calendar/calendar_stack.h"
#include "command_line.h"
#include "window/module1.h"

namespace parubo::cli {

// What the user's files teach the calendar.
using CalendarData = CalendarFiles;

// Reads the files the options name; the error text (without the program
// name) names the option, the file and the line.
std::variant<CalendarData, std::string> load_calendar_data(const CliOptions& options);

// The rules of the chosen calendar: for law and the window's calendar the
// classes of the settings in `m` (the switches already applied to them), for
// the presets every class whatever the settings say, with the switches of
// the command line applied after the preset. Year end only where --year-end
// or the preset closes it.
BaseCalendarRules calendar_rules(const CliOptions& options, const Module1& m);

}  // namespace parubo::cli
