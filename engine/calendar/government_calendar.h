#pragma once
// The days government offices are closed: weekends, the enacted national
// holidays and 29 December to 3 January.
#include "calendar/enacted_calendar.h"

namespace parubo {

class GovernmentCalendar final : public Calendar {
public:
    GovernmentCalendar();

    void classify(Date first, std::span<DayStatus> days) const override;

private:
    EnactedCalendar enacted_;
};

}  // namespace parubo
