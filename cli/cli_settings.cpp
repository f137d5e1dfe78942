#include "cli_settings.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "settings_store.h"

namespace parubo::cli {
namespace {

// The display pattern a settings load leaves: the first date label of the
// window shows it. Any other year-display value keeps the pattern.
void set_loaded_pattern(Module1& m) {
    if (value_of(m.NENHYOJI) == kWesternYears) m.HYOJIFMT = DisplayPattern::Kanji;
    if (value_of(m.NENHYOJI) == kEraYears) m.HYOJIFMT = DisplayPattern::Era;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Whole file as bytes, or an error text.
std::optional<std::string> read_file(const std::string& path, std::string& contents) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return "cannot read settings file '" + path + "': " + std::strerror(errno);
    char chunk[4096];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) contents.append(chunk, got);
    if (std::ferror(file.get())) return "cannot read settings file '" + path + "': " + std::strerror(errno);
    return std::nullopt;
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
        std::string contents;
        if (auto error = read_file(*options.settings_file, contents)) return error;
        if (!read_settings_record(m, contents))
            return "settings file '" + *options.settings_file + "' is empty or ends before its eighth field";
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
