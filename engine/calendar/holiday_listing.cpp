/*
 * Builds one year's holidays as a vector of records, and lets an official list or the user's days
 * edit such a vector in place. Dates are looked up before a record is added, so that a day already
 * listed is not entered twice; new records go in at the end, which is why the functions sort
 * afterwards. apply_official_list has to run before apply_closed_days: it erases records of kind
 * closed whose date the official list lacks, and could bring back a day the user opened.
 */
#include "calendar/holiday_listing.h"

#include <algorithm>
#include <array>

#include "calendar/enacted_holidays.h"
#include "calendar/result_texts.h"
#include "calendar/window_calendar.h"
#include "calendar/window_holidays.h"

namespace parubo {

namespace {

using namespace std::chrono;
using days_type = std::chrono::days;

void sort_by_date(std::vector<HolidayRecord>& days) {
    std::sort(days.begin(), days.end(), [](const HolidayRecord& a, const HolidayRecord& b) { return a.date < b.date; });
}

auto on_date(Date d) {
    // Captures d by value, since the predicate is used after this function has returned.
    return [d](const HolidayRecord& h) { return h.date == d; };
}

bool is_bank_closing(const HolidayRecord& h) {
    return h.kind == HolidayKind::new_year || h.kind == HolidayKind::year_end;
}

// Puts `record` in the place of the day's entry, or adds it.
void put(std::vector<HolidayRecord>& days, const HolidayRecord& record) {
    const auto same = std::find_if(days.begin(), days.end(), on_date(record.date));
    if (same != days.end()) {
        *same = record;
    } else {
        days.push_back(record);
    }
}

}  // namespace

std::vector<HolidayRecord> window_holiday_list(int y) {
    std::vector<HolidayRecord> days;
    const WindowHolidayTable table = window_holidays(y);
    for (int slot = kFirstWindowSlot; slot <= kLastWindowSlot; ++slot) {
        const auto& holiday = table[static_cast<std::size_t>(slot)];
        if (slot == kNextNewYearSlot || !holiday) continue;
        const auto same = std::find_if(days.begin(), days.end(), on_date(holiday->date));
        if (same != days.end()) {
            // Only the name changes; the kind stays that of the earlier slot.
            same->name = holiday->name;
        } else {
            days.push_back(*holiday);
        }
    }
    sort_by_date(days);
    return days;
}

std::vector<HolidayRecord> enacted_holiday_list(int y, bool bank_days) {
    const EnactedYear holidays = enacted_holidays(y);
    std::vector<HolidayRecord> days(holidays.begin(), holidays.end());
    if (bank_days) {
        const std::array<HolidayRecord, 4> closing = {{
            {year{y} / January / 1, kNewYearText, HolidayKind::new_year},
            {year{y} / January / 2, kNewYearText, HolidayKind::new_year},
            {year{y} / January / 3, kNewYearText, HolidayKind::new_year},
            {year{y} / December / 31, kYearEndText, HolidayKind::year_end},
        }};
        for (const HolidayRecord& c : closing) {
            // In 2023, 1 January is a Sunday holiday and 2 January its substitute, so both keep
            // their enacted records and just 3 January and 31 December are added. Before 1948 the
            // enacted list is empty and all four come in.
            if (std::none_of(days.begin(), days.end(), on_date(c.date))) days.push_back(c);
        }
    }
    sort_by_date(days);
    return days;
}

std::vector<HolidayRecord> window_holiday_list_with_substitutes(int y, const ClosedDayClasses& closed) {
    std::vector<HolidayRecord> days = window_holiday_list(y);
    const WindowCalendar calendar(window_holidays(y), closed);
    const Date first = year{y} / January / 1;
    // The length has to match the year: the statuses run from 1 January, and one too many would
    // reach into the next year.
    std::vector<DayStatus> statuses(static_cast<std::size_t>(year{y}.is_leap() ? 366 : 365));
    calendar.classify(first, statuses);
    for (const DayStatus& s : statuses) {
        if (s.kind == DayKind::substitute && std::none_of(days.begin(), days.end(), on_date(s.date))) {
            days.push_back({s.date, s.replaces, HolidayKind::substitute});
        }
    }
    sort_by_date(days);
    return days;
}

std::vector<HolidayRecord> government_holiday_list(int y) {
    std::vector<HolidayRecord> days = enacted_holiday_list(y, true);
    // 31 December already came in with the bank days.
    for (const unsigned d : {29u, 30u}) {
        const Date date = year{y} / December / day{d};
        if (std::none_of(days.begin(), days.end(), on_date(date))) days.push_back({date, kYearEndText, HolidayKind::year_end});
    }
    sort_by_date(days);
    return days;
}

void apply_official_list(std::vector<HolidayRecord>& days, const OfficialHolidayList& list, int y) {
    const Date first = year{y} / January / 1;
    // 1 January stands for the whole year here; a year the list does not cover is left unchanged.
    if (!list.covers(first)) return;
    std::erase_if(days, [&](const HolidayRecord& h) { return !is_bank_closing(h) && !list.on(h.date); });
    for (const OfficialHoliday& official : list.holidays) {
        if (official.date.year() != year{y}) continue;
        // A bank closing day that the official list names becomes a holiday under that name;
        // another day found in both keeps its present name and kind.
        const auto same = std::find_if(days.begin(), days.end(), on_date(official.date));
        if (same == days.end()) {
            days.push_back({official.date, official.name, HolidayKind::one_off});
        } else if (is_bank_closing(*same)) {
            *same = {official.date, official.name, HolidayKind::one_off};
        }
    }
    sort_by_date(days);
}

void apply_closed_days(std::vector<HolidayRecord>& days, const ClosedDays& user, int y) {
    if (user.closed_rules().empty() && user.open_rules().empty()) return;
    const sys_days first{year{y} / January / 1};
    const sys_days last{year{y} / December / 31};
    for (sys_days d = first; d <= last; d += days_type{1}) {
        const auto rule = user.on(Date{d});
        if (!rule) continue;
        if (rule->kind == UserDay::Kind::open) {
            // Opening a day removes whatever was listed there, national holidays included; for an
            // unlisted day nothing changes.
            std::erase_if(days, on_date(Date{d}));
        } else {
            put(days, {Date{d}, rule->name, HolidayKind::closed});
        }
    }
    sort_by_date(days);
}

}  // namespace parubo
