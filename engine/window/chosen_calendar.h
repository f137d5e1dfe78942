#pragma once
// The calendar the window was started on instead of its own (parubo
// --calendar law|bank|government, --closed FILE, --holidays-csv FILE): the
// enacted holidays as a law calendar under the settings' day classes, the
// bank's or the government offices' closing days with every class fixed,
// and the official list and the user's own closed and open days laid over
// any of them (calendar/calendar_stack.h). The window started plainly has
// none and resolves with KEISAN.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/base_calendar.h"
#include "calendar/calendar.h"
#include "calendar/resolve.h"
#include "calendar/result_texts.h"
#include "window/resolution.h"

namespace parubo {

// From calendar/calendar_stack.h, not included here: its file errors share a
// name with the settings store's.
struct CalendarFiles;
class CalendarStack;

class ChosenCalendar {
public:
    // `base` is law, bank or government: the window started on its own
    // calendar resolves with KEISAN and has no ChosenCalendar. `files` are
    // laid over the base; `file_names` name them in the title (the files'
    // names without their folders).
    explicit ChosenCalendar(BaseCalendar base);
    ChosenCalendar(BaseCalendar base, CalendarFiles files, std::vector<std::string> file_names);
    ~ChosenCalendar();
    ChosenCalendar(const ChosenCalendar&) = delete;
    ChosenCalendar& operator=(const ChosenCalendar&) = delete;

    BaseCalendar base() const { return base_; }
    // Whether the day classes are the calendar's own, whatever 設定 holds.
    bool classes_fixed() const;

    // "銀行の営業日", with "＋<file>" for each file laid over.
    std::string name() const;
    // The main window's title: "パルボ（<name>）".
    std::string title() const;
    // Why 設定's day classes cannot be changed; empty for law.
    std::string_view fixed_classes_note() const;

    // The calendar that resolves when the settings close `classes` (used by
    // law only). Valid until the next call.
    const Calendar& resolving(const ClosedDayClasses& classes);
    // The calendar with every class closed, for listing the year's days.
    const Calendar& listing() const;
    // The last day whose holidays are official in this calendar.
    Date horizon() const;

private:
    BaseCalendar base_;
    std::unique_ptr<const CalendarFiles> files_;  // kept to build law's calendar again
    std::vector<std::string> file_names_;
    std::unique_ptr<CalendarStack> listing_;
    std::unique_ptr<CalendarStack> law_;  // built again when the settings' classes change
    ClosedDayClasses law_classes_{};
};

// The closed days of `year` other than plain weekends, one line each
// ("　05/06（月）　日曜日＋こどもの日の振替休日"), after a heading line that
// names the calendar and the year; lines end with CR LF.
std::string year_holiday_list(const ChosenCalendar& chosen, int year);

}  // namespace parubo
