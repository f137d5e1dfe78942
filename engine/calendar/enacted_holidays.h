#pragma once
// The national holidays of Japan as the holiday law and its amendments enacted
// them, day by day since the law took effect on 1948-07-20: the holidays of
// each year under the rules of that year, substitute holidays, citizens'
// holidays and the days set by special laws. Years after the last published
// list follow the rules as they stand now, with the equinox days from the
// approximation formula up to 2099 and from astronomy for 2100-2199.
#include <array>
#include <chrono>
#include <cstddef>

#include "calendar/holiday_record.h"

namespace parubo {

// The day the holiday law took effect; no earlier day is an enacted holiday.
inline constexpr std::chrono::year_month_day kHolidayLawStart{std::chrono::year{1948}, std::chrono::July,
                                                              std::chrono::day{20}};

// The holidays of one year in date order, held without allocation (the
// busiest year, 2019, has 22).
class EnactedYear {
public:
    static constexpr std::size_t kCapacity = 32;

    const HolidayRecord* begin() const { return items_.data(); }
    const HolidayRecord* end() const { return items_.data() + size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const HolidayRecord& operator[](std::size_t i) const { return items_[i]; }

    // Appends h; a year never comes near the capacity, beyond it h is dropped.
    void push_back(const HolidayRecord& h) {
        if (size_ < kCapacity) items_[size_++] = h;
    }

private:
    std::array<HolidayRecord, kCapacity> items_{};
    std::size_t size_ = 0;
};

// Every enacted holiday of the year, sorted by date; empty before 1948.
EnactedYear enacted_holidays(int year);

// Equinox days by the published approximation (exact for every announced
// year so far; an extrapolation after 2150).
std::chrono::year_month_day approximate_vernal_equinox(int year);
std::chrono::year_month_day approximate_autumnal_equinox(int year);

// The equinox days of the enacted calendar: the approximation up to 2099,
// the day of the equinox instant in Japan Standard Time (equinox.h) for
// 2100-2199, where the formula is wrong in four years (2107, 2154, 2169 and
// 2187), and the approximation again after 2199.
inline constexpr int kFirstAstronomicalEquinoxYear = 2100;
std::chrono::year_month_day enacted_vernal_equinox(int year);
std::chrono::year_month_day enacted_autumnal_equinox(int year);

}  // namespace parubo
