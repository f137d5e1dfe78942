/*
 * Turns argument strings into a request to start: first into StartOptions, which opens no file,
 * then into a calendar built from the files they name. read_start_request runs the two steps in
 * that order and stops at the first refusal. A refusal travels as the StartOptionsError
 * alternative of a variant, so callers test for it before they take the value.
 */
#include "start_options.h"

#include <string_view>
#include <utility>

#include "calendar/calendar_stack.h"
#include "dates/utf8.h"
#include "japanese_messages.h"

namespace parubo::ui {

namespace {

// A refusal in English, and in Japanese from the messages' catalogue.
StartOptionsError refused(std::string english) {
    // Looked up before the return, which moves `english` away.
    std::string japanese = messages::japanese_text(english);
    return {std::move(english), std::move(japanese)};
}

// An empty `base` marks a known name that stands for the window's own calendar, not a failed
// lookup.
struct PresetName {
    std::string_view name;
    std::optional<BaseCalendar> base;
};
constexpr PresetName kPresetNames[] = {
    {"window", std::nullopt},
    {"law", BaseCalendar::law},
    {"bank", BaseCalendar::bank},
    {"government", BaseCalendar::government},
};

// The value of `--name VALUE` or `--name=VALUE` at arguments[i]; moves i
// past a separate value. None when arguments[i] is not this option.
std::optional<std::variant<std::string, StartOptionsError>> option_value(const std::vector<std::string>& arguments,
                                                                         std::size_t& i, std::string_view name) {
    const std::string& argument = arguments[i];
    if (argument == name) {
        // An error rather than nullopt: the option was recognised, and nullopt would let the
        // caller go on and report it as an unknown argument.
        if (i + 1 >= arguments.size()) return refused(std::string(name) + " needs a value");
        // The next argument is taken whatever it looks like: in `--closed --calendar`, the second
        // word is the file name. i now stands on the value, and the caller's loop steps past it.
        return arguments[++i];
    }
    // The '=' must follow the name at once, so `--calendars` does not match `--calendar`.
    // `--calendar=` does match, with an empty value, which is then refused as an unknown calendar.
    if (argument.starts_with(name) && argument.size() > name.size() && argument[name.size()] == '=')
        return argument.substr(name.size() + 1);
    return std::nullopt;
}

}  // namespace

bool asks_for_help(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments)
        if (argument == "--help" || argument == "-h") return true;
    return false;
}

std::variant<StartOptions, StartOptionsError> read_start_options(const std::vector<std::string>& arguments) {
    StartOptions options;
    bool window_asked = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Reading goes on after a help request, so `--help --nonsense` is still refused.
        if (asks_for_help({arguments[i]})) {
            options.help = true;
            continue;
        }
        if (auto value = option_value(arguments, i, "--calendar")) {
            if (auto* error = std::get_if<StartOptionsError>(&*value)) return *error;
            const std::string& name = std::get<std::string>(*value);
            bool known = false;
            for (const PresetName& preset : kPresetNames) {
                if (preset.name != name) continue;
                known = true;
                options.base = preset.base;
                // Set together with base at each --calendar, so the last one wins: `--calendar
                // window --calendar law` leaves base at law and this false.
                window_asked = !preset.base;
            }
            if (!known)
                return refused("unknown calendar: " + echoed_text(name) + " (window, law, bank or government)");
            continue;
        }
        if (auto value = option_value(arguments, i, "--closed")) {
            if (auto* error = std::get_if<StartOptionsError>(&*value)) return *error;
            options.closed_file = std::get<std::string>(*value);
            continue;
        }
        if (auto value = option_value(arguments, i, "--holidays-csv")) {
            if (auto* error = std::get_if<StartOptionsError>(&*value)) return *error;
            options.holidays_csv = std::get<std::string>(*value);
            continue;
        }
        return refused("unknown argument: " + echoed_text(arguments[i]) + " (see --help)");
    }
    // Checked after the loop, so the order of the arguments does not matter. When both files are
    // given, the refusal names --closed.
    for (const auto& [option, file] :
         {std::pair{"--closed", &options.closed_file}, std::pair{"--holidays-csv", &options.holidays_csv}}) {
        if (*file && window_asked)
            return refused(std::string(option) + " cannot be used with --calendar window; use law, bank or government");
    }
    // An empty base here means that no --calendar was given, since window with a file was refused
    // above. Without files it stays empty.
    if ((options.closed_file || options.holidays_csv) && !options.base) options.base = BaseCalendar::bank;
    return options;
}

// The calendar names and the bank default are written out here and in the refusal above, so a
// change to kPresetNames or to that default has to be made in these texts too.
std::string start_options_help() {
    return "Usage: parubo [--calendar window|law|bank|government] [--closed FILE]\n"
           "              [--holidays-csv FILE]\n"
           "\n"
           "With no argument, the window uses its own calendar: the national holidays\n"
           "as they stood on 1 May 2019, and the day classes chosen in 設定.\n"
           "\n"
           "  --calendar law         the national holidays as enacted; 設定 chooses\n"
           "                         which day classes are closed\n"
           "  --calendar bank        the days Japanese banks are closed: weekends,\n"
           "                         holidays, 1 to 3 January and 31 December\n"
           "  --calendar government  the days government offices are closed:\n"
           "                         weekends, holidays and 29 December to 3 January\n"
           "  --closed FILE          also the closed and open days listed in FILE\n"
           "                         (on the bank calendar unless --calendar says)\n"
           "  --holidays-csv FILE    the national holidays as listed in FILE, the\n"
           "                         Cabinet Office's syukujitsu.csv, for the years\n"
           "                         it covers (on the bank calendar unless\n"
           "                         --calendar says)\n"
           "  --help                 this text\n"
           "\n"
           "A refused argument or file ends the program with status 2.\n";
}

std::variant<std::unique_ptr<ChosenCalendar>, StartOptionsError> chosen_calendar(const StartOptions& options) {
    // A null pointer is a success here: it tells the caller to use the window's own calendar.
    if (!options.base) return std::unique_ptr<ChosenCalendar>{};
    auto read = read_calendar_files({options.closed_file, options.holidays_csv});
    if (auto* error = std::get_if<CalendarFileError>(&read)) {
        return StartOptionsError{english_message(*error), japanese_message(*error, messages::japanese_text)};
    }
    // The title names the files in the order they are laid over the base.
    std::vector<std::string> file_names;
    // Holidays first, then closed days; only the last part of each path goes into the title.
    for (const auto* file : {&options.holidays_csv, &options.closed_file})
        if (*file) file_names.push_back((*file)->filename().string());
    return std::make_unique<ChosenCalendar>(*options.base, std::move(std::get<CalendarFiles>(read)),
                                            std::move(file_names));
}

std::variant<StartRequest, StartOptionsError> read_start_request(const std::vector<std::string>& arguments) {
    auto read = read_start_options(arguments);
    if (auto* error = std::get_if<StartOptionsError>(&read)) return std::move(*error);
    const StartOptions& options = std::get<StartOptions>(read);
    // Answered before any file is read, so `--help --closed FILE` succeeds even when FILE cannot
    // be read.
    if (options.help) return StartRequest{true, nullptr};
    auto chosen = chosen_calendar(options);
    if (auto* error = std::get_if<StartOptionsError>(&chosen)) return std::move(*error);
    // The pointer has a single owner and is moved out of the variant; it may be null, which
    // StartRequest allows.
    return StartRequest{false, std::move(std::get<std::unique_ptr<ChosenCalendar>>(chosen))};
}

}  // namespace parubo::ui
