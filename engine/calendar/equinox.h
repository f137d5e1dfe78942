#pragma once
// The March and September equinoxes by astronomy, for the years whose
// equinox holidays the approximation formula cannot be trusted with, and the
// day each falls on in Japan Standard Time (UTC+9), which is the day the
// holiday takes.
//
// The instant is the mean equinox with the periodic terms of Meeus
// (Astronomical Algorithms, 2nd ed., ch. 27), within a minute or so of the
// true one, in Terrestrial Time; Delta T (the polynomials of Espenak and
// Meeus, extrapolated after 2005) turns it into UTC. An instant within a few
// minutes of midnight can fall on either day in any prediction.
#include <chrono>
#include <optional>

#include "dates/calendar_date.h"

namespace parubo {

inline constexpr int kFirstEquinoxYear = 1900;
inline constexpr int kLastEquinoxYear = 2199;

enum class Equinox { march, september };

// The instant, to the second, in UTC; nullopt outside
// kFirstEquinoxYear..kLastEquinoxYear.
std::optional<std::chrono::sys_seconds> equinox_instant(int year, Equinox which);

struct JapanEquinox {
    Date day;                        // the day in Japan Standard Time
    int minutes_after_midnight = 0;  // 0..1439, the time of day there
    friend bool operator==(const JapanEquinox&, const JapanEquinox&) = default;
};

std::optional<JapanEquinox> equinox_in_japan(int year, Equinox which);

}  // namespace parubo
