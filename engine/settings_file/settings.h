#pragma once
// The settings as SE.DAT holds them: one value, loaded and saved whole.
#include <optional>
#include <string>
#include <variant>

namespace parubo {

// A setting as the settings file gives it: empty (nullopt) or a whole number.
// An empty value counts as 0.
using SettingValue = std::optional<int>;
inline int value_of(const SettingValue& v) { return v.value_or(0); }

// Fields 7 and 8 of the settings file, kept only to be written back.
struct SpareNumber {
    std::string digits;  // written back exactly as read
    bool operator==(const SpareNumber&) const = default;
};
using SpareValue = std::variant<std::monostate, SpareNumber, std::string>;

// Bit values of the four day classes: a class is a non-business day only when
// its setting equals exactly this value.
inline constexpr int kSaturdayBit = 1;
inline constexpr int kSundayBit = 2;
inline constexpr int kHolidayBit = 4;
inline constexpr int kNewYearBit = 8;
inline constexpr int kWesternYears = 1;
inline constexpr int kEraYears = 2;

// Fields 1 to 5, 7 and 8 of SE.DAT (field 6 is always written empty).
struct Settings {
    SettingValue DOYOU, NICHIYOU, SHUKUJITSU, SHOGATSU, NENHYOJI;
    SpareValue YOBI1, YOBI2;
    // The first line was longer than a load reads, and field 8 ran into the
    // cut: YOBI2 holds only its start, so a save would lose the rest.
    bool spare_cut_short = false;
    bool operator==(const Settings&) const = default;
};

}  // namespace parubo
