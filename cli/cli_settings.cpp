#include "cli_settings.h"

#include "settings_store.h"

namespace parubo::cli {
namespace {

// The display pattern a settings load leaves: the first date label of the
// window shows it. Any other year-display value keeps the pattern.
void set_loaded_pattern(Module1& m) {
    if (value_of(m.NENHYOJI) == kWesternYears) m.HYOJIFMT = DisplayPattern::Kanji;
    if (value_of(m.NENHYOJI) == kEraYears) m.HYOJIFMT = DisplayPattern::Era;
}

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

int class_value(bool on, int bit) { return on ? bit : 0; }

}  // namespace

std::optional<std::string> apply_settings(Module1& m, const CliOptions& options) {
    m.DOYOU = kSaturdayBit;
    m.NICHIYOU = kSundayBit;
    m.SHUKUJITSU = kHolidayBit;
    m.SHOGATSU = kNewYearBit;
    m.NENHYOJI = kWesternYears;

    if (options.settings_file) {
        // The window's own reader: first line only, bounded, regular files only.
        const LoadResult loaded = read_settings_file(m, *options.settings_file);
        if (loaded.status != LoadResult::Status::Loaded) return problem_text(*options.settings_file, loaded);
    }

    if (options.saturday) m.DOYOU = class_value(*options.saturday, kSaturdayBit);
    if (options.sunday) m.NICHIYOU = class_value(*options.sunday, kSundayBit);
    if (options.holidays) m.SHUKUJITSU = class_value(*options.holidays, kHolidayBit);
    if (options.new_year) m.SHOGATSU = class_value(*options.new_year, kNewYearBit);
    if (options.year_display) m.NENHYOJI = *options.year_display;
    set_loaded_pattern(m);
    return std::nullopt;
}

}  // namespace parubo::cli
