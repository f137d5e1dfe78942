/*
 * Turns the command line into what a calendar stack is built from: the data of the closed-day and
 * holiday files, and the rules saying which day classes are closed. A failed read comes back as
 * the variant's string, worded in the language asked for. PaymentResolver is handed the data and
 * works out the rules itself.
 */
#include "calendar_stack.h"

#include "japanese_messages.h"
#include "window/resolution.h"

namespace parubo::cli {

namespace {

BaseCalendar base_calendar(CalendarChoice calendar) {
    switch (calendar) {
        case CalendarChoice::Window: return BaseCalendar::window;
        case CalendarChoice::Law: return BaseCalendar::law;
        case CalendarChoice::Bank: return BaseCalendar::bank;
        case CalendarChoice::Government: return BaseCalendar::government;
    }
    return BaseCalendar::bank;
}

}  // namespace

std::variant<CalendarData, std::string> load_calendar_data(const CliOptions& options, bool japanese) {
    CalendarFilePaths paths;
    if (options.closed_file) paths.closed = *options.closed_file;
    if (options.holidays_csv) paths.holidays_csv = *options.holidays_csv;
    auto read = read_calendar_files(paths);
    if (auto* error = std::get_if<CalendarFileError>(&read)) {
        return japanese ? japanese_message(*error, messages::japanese_text) : english_message(*error);
    }
    return std::move(std::get<CalendarFiles>(read));
}

BaseCalendarRules calendar_rules(const CliOptions& options, const Module1& m) {
    BaseCalendarRules rules = base_calendar_rules(base_calendar(options.calendar), closed_day_classes(m));
    const bool preset = options.calendar == CalendarChoice::Bank || options.calendar == CalendarChoice::Government;
    // A switch that was not given leaves the preset's value alone, so --calendar bank --saturday
    // off changes Saturdays and nothing else.
    if (preset) {
        if (options.saturday) rules.closed.saturdays = *options.saturday;
        if (options.sunday) rules.closed.sundays = *options.sunday;
        if (options.holidays) rules.closed.holidays = *options.holidays;
        if (options.new_year) rules.closed.new_year = *options.new_year;
    }
    // Outside the preset test because apply_settings never passes --year-end on to `m`: the law
    // calendar gets it here too.
    if (options.year_end) rules.year_end_closed = *options.year_end;
    return rules;
}

}  // namespace parubo::cli
