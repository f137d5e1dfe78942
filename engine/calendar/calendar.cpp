/*
 * Asks a calendar about one day, as a span of length one.
 */
#include "calendar/calendar.h"

namespace parubo {

DayStatus day_status(const Calendar& calendar, Date day) {
    DayStatus status;
    calendar.classify(day, std::span<DayStatus>(&status, 1));
    return status;
}

}  // namespace parubo
