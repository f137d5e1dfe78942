/*
 * Reads the options for closed days, a holiday CSV and the byte order mark, and then checks them
 * against the chosen calendar and format. The check looks at the finished options, so it belongs
 * after the last one is read: --bom may come before --format.
 */
#include "calendar_data_options.h"

namespace parubo::cli {

std::optional<std::string> apply_calendar_data_option(CliOptions& options, std::string_view name,
                                                      std::string_view value) {
    if (name == "--bom") {
        options.bom = true;
        // An empty text means the option was taken; nullopt would pass it on as unknown here.
        return std::string();
    }
    std::optional<std::string>* file = name == "--closed"         ? &options.closed_file
                                       : name == "--holidays-csv" ? &options.holidays_csv
                                                                  : nullptr;
    if (!file) return std::nullopt;
    if (value.empty()) return std::string(name) + " needs a file name";
    *file = std::string(value);
    return std::string();
}

std::string check_calendar_data_options(const CliOptions& options) {
    if (options.holidays_csv && options.calendar == CalendarChoice::Window) {
        return "--holidays-csv needs --calendar bank, law or government: the window's holiday rules are fixed";
    }
    if (options.bom && options.format != OutputFormat::Csv) return "--bom needs --format csv";
    return {};
}

}  // namespace parubo::cli
