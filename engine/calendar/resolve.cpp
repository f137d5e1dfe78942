#include "calendar/resolve.h"

#include <array>

namespace parubo {

namespace {

// Days classified at a time: a resolution rarely needs more than one piece.
constexpr int kStretchDays = 16;

}  // namespace

void resolve(Date due, const Calendar& calendar, Roll roll, Resolution& out) {
    out.payday.reset();
    out.skipped.clear();
    const bool later = roll == Roll::next;
    const Date range_first{std::chrono::year{kFirstYear}, std::chrono::January, std::chrono::day{1}};
    std::array<DayStatus, kStretchDays> stretch;
    Date stretch_first = later ? due : add_days(due, 1 - kStretchDays);
    for (int examined = 0; examined < kMaxExaminedDays; examined += kStretchDays) {
        calendar.classify(stretch_first, stretch);
        for (std::size_t k = 0; k < stretch.size(); ++k) {
            const DayStatus& s = stretch[later ? k : stretch.size() - 1 - k];
            if (s.date < range_first) return;
            if (!s.is_closed()) {
                out.payday = s.date;
                return;
            }
            out.skipped.push_back(s);
        }
        stretch_first = add_days(stretch_first, later ? kStretchDays : -kStretchDays);
    }
}

Resolution resolve(Date due, const Calendar& calendar, Roll roll) {
    Resolution out;
    resolve(due, calendar, roll, out);
    return out;
}

}  // namespace parubo
