/*
 * Tests the due date, the payday and each skipped day against the horizon, since a roll can run
 * either way; the horizon day itself still counts as official.
 */
#include "calendar/official_horizon.h"

namespace parubo {

bool is_projected(Date due, const Resolution& resolution, Date horizon) {
    if (due > horizon) return true;
    if (resolution.payday && *resolution.payday > horizon) return true;
    for (const DayStatus& s : resolution.skipped) {
        if (s.date > horizon) return true;
    }
    return false;
}

}  // namespace parubo
