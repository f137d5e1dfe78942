#pragma once
// Small helpers shared by the engine tests: date literals, a Module1 with given
// settings, one resolution, and a temporary folder for SE.DAT.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <random>
#include <string>

#include "dates/calendar_date.h"
#include "window/hatabi.h"
#include "window/module1.h"
#include "window/resolution.h"
#include "window/show_date.h"

namespace parubo::testing {

inline Date ymd(int y, unsigned m, unsigned d) {
    return Date{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
}

// "yyyy/mm/dd", built here rather than by the engine so that tests do not
// check the engine against itself.
inline std::string slashed(Date d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d/%02u/%02u", static_cast<int>(d.year()), static_cast<unsigned>(d.month()),
                  static_cast<unsigned>(d.day()));
    return buf;
}

// "yyyy/mm/dd" back to a date; nullopt for anything else.
inline std::optional<Date> parse_canonical(std::string_view text) {
    if (text.size() != 10 || text[4] != '/' || text[7] != '/') return std::nullopt;
    auto number = [&](std::size_t from, std::size_t count) {
        int n = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9') return -1;
            n = n * 10 + (text[i] - '0');
        }
        return n;
    };
    return make_date(number(0, 4), number(5, 2), number(8, 2));
}

// A date as text for readable failure messages; "none" when absent.
inline std::string text_of(const std::optional<Date>& d) { return d ? slashed(*d) : "none"; }

// A slot of the window's holiday table in m.SHUKUBI: its date and its name,
// none for an empty slot or one the table does not have.
inline std::optional<Date> slot_date(const Module1& m, int slot) {
    if (!m.SHUKUBI || slot < 0 || slot >= static_cast<int>(m.SHUKUBI->size())) return std::nullopt;
    const auto& holiday = (*m.SHUKUBI)[static_cast<std::size_t>(slot)];
    return holiday ? std::optional<Date>(holiday->date) : std::nullopt;
}
inline std::optional<std::string_view> slot_name(const Module1& m, int slot) {
    if (!m.SHUKUBI || slot < 0 || slot >= static_cast<int>(m.SHUKUBI->size())) return std::nullopt;
    const auto& holiday = (*m.SHUKUBI)[static_cast<std::size_t>(slot)];
    return holiday ? std::optional<std::string_view>(holiday->name) : std::nullopt;
}

inline constexpr const char* kFullWidthSpace = "\u3000";

// A Module1 as a settings load would leave it: the four day classes (each
// its bit value when excluded, 0 when not) and the year display.
inline Module1 module_with(int doyou, int nichiyou, int shukujitsu, int shogatsu, int nenhyoji = kWesternYears) {
    Module1 m;
    m.DOYOU = doyou;
    m.NICHIYOU = nichiyou;
    m.SHUKUJITSU = shukujitsu;
    m.SHOGATSU = shogatsu;
    m.NENHYOJI = nenhyoji;
    m.HYOJIFMT = nenhyoji == kEraYears ? DisplayPattern::Era : DisplayPattern::Kanji;
    return m;
}

// Every day class excluded, the default settings.
inline Module1 default_module(int nenhyoji = kWesternYears) {
    return module_with(kSaturdayBit, kSundayBit, kHolidayBit, kNewYearBit, nenhyoji);
}

// Makes `d` the current date and resolves it, as Enter and the month steps do.
inline ResultLabels resolve(Module1& m, Date d) { return show_date(m, d).results; }

// A fresh, empty folder under the system's temporary folder, removed again
// when the test ends.
class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        const auto base = std::filesystem::temp_directory_path();
        for (;;) {
            path_ = base / ("parubo-test-" + std::to_string(rd()) + std::to_string(rd()));
            if (std::filesystem::create_directory(path_)) break;
        }
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A whole file's bytes, and a file made of exactly these bytes.
inline std::string read_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_bytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace parubo::testing

namespace parubo {
// Lets failure messages show the label texts rather than raw bytes.
inline void PrintTo(const ResultLabels& r, std::ostream* os) {
    *os << "{label3 \"" << r.label3 << "\", label4 \"" << r.label4 << "\", reasons";
    for (const auto& line : r.reasons) *os << " \"" << line << "\"";
    *os << "}";
}
}  // namespace parubo
