#include "cli_settings.h"

#include <filesystem>
#include <system_error>

#include "window/settings_procedures.h"

namespace parubo::cli {
namespace {

// The load's problem as parubo-cli says it, naming the file.
std::string problem_text(const std::string& path, const LoadResult& result) {
    const std::string reason = result.error ? result.error->reason : std::string();
    switch (result.problem) {
        case LoadProblem::NotARegularFile: return "settings file '" + path + "' is not a regular file: it " + reason;
        case LoadProblem::Empty: return "settings file '" + path + "' is empty";
        case LoadProblem::TooFewFields:
            return "settings file '" + path + "' ends before its eighth field (" + reason + ")";
        default: return "cannot read settings file '" + path + "': " + reason;
    }
}

// A file name from the command line, which is UTF-8 on every system (on
// Windows by the program's manifest). Made from char8_t text, the path reads
// it as UTF-8; from char text, Windows would read it in the C runtime's code
// page and find no file under a Japanese name. Nullopt when it is no UTF-8.
std::optional<std::filesystem::path> path_from_utf8(const std::string& name) {
    try {
        return std::filesystem::path(std::u8string(name.begin(), name.end()));
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> apply_settings(Module1& m, const CliOptions& options) {
    static_cast<Settings&>(m) = default_settings();

    if (options.settings_file) {
        // The window's own reader: first line only, bounded, regular files only.
        const auto path = path_from_utf8(*options.settings_file);
        if (!path) return "cannot read settings file '" + *options.settings_file + "': the name is not UTF-8";
        const LoadResult loaded = read_settings_file(*path);
        if (!loaded.settings) return problem_text(*options.settings_file, loaded);
        static_cast<Settings&>(m) = *loaded.settings;
    }

    if (options.saturday) set_class_excluded(m, DayClass::Saturday, *options.saturday);
    if (options.sunday) set_class_excluded(m, DayClass::Sunday, *options.sunday);
    if (options.holidays) set_class_excluded(m, DayClass::Holiday, *options.holidays);
    if (options.new_year) set_class_excluded(m, DayClass::NewYear, *options.new_year);
    if (options.year_display) m.NENHYOJI = *options.year_display;
    // The first date label shows the pattern a settings load leaves.
    set_pattern_after_load(m);
    return std::nullopt;
}

}  // namespace parubo::cli
