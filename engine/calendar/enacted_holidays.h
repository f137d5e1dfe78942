#pragma once
// The national holidays of Japan as the holiday law and its amendments enacted
// them, day by day since the law took effect on 1948-07-20: the holidays of
// each year under the rules of that year, substitute holidays, citizens'
// holidays and the days set by special laws. Years after the last published
// list follow the rules as they stand now, with the equinox days from the
// approximation formula.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace parubo {

enum class HolidayKind : std::uint8_t {
    statutory,   // a national holiday (国民の祝日) on its date under that year's rule
    substitute,  // 振替休日; its name is that of the Sunday holiday it stands in for
    citizens,    // 国民の休日: a weekday between two national holidays
    one_off,     // set by a special law: ceremonies, and the moved days of 2020 and 2021
};

struct EnactedHoliday {
    std::chrono::year_month_day date;
    std::string_view name;  // points to static text, valid for the whole program
    HolidayKind kind;

    friend bool operator==(const EnactedHoliday&, const EnactedHoliday&) = default;
};

// The day the holiday law took effect; no earlier day is an enacted holiday.
inline constexpr std::chrono::year_month_day kHolidayLawStart{std::chrono::year{1948}, std::chrono::July,
                                                              std::chrono::day{20}};

// The holidays of one year in date order, held without allocation (the
// busiest year, 2019, has 22).
class EnactedYear {
public:
    static constexpr std::size_t kCapacity = 32;

    const EnactedHoliday* begin() const { return items_.data(); }
    const EnactedHoliday* end() const { return items_.data() + size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const EnactedHoliday& operator[](std::size_t i) const { return items_[i]; }

    // Appends h; a year never comes near the capacity, beyond it h is dropped.
    void push_back(const EnactedHoliday& h) {
        if (size_ < kCapacity) items_[size_++] = h;
    }

private:
    std::array<EnactedHoliday, kCapacity> items_{};
    std::size_t size_ = 0;
};

// Every enacted holiday of the year, sorted by date; empty before 1948.
EnactedYear enacted_holidays(int year);

// The enacted holiday on `day`, if it is one. Years 1948-2199 are answered
// from a table built once on first use (a binary search); a later year is
// computed when asked and kept until another later year is asked (per thread).
std::optional<EnactedHoliday> enacted_holiday_on(std::chrono::sys_days day);

// Equinox days by the published approximation (exact for every announced
// year so far; an extrapolation after 2150).
std::chrono::year_month_day enacted_vernal_equinox(int year);
std::chrono::year_month_day enacted_autumnal_equinox(int year);

}  // namespace parubo
