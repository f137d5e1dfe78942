#pragma once
// The calendar the window was started on instead of its own (parubo
// --calendar law|bank|government, --closed FILE): the enacted holidays as a
// law calendar under the settings' day classes, the bank's or the
// government offices' closing days with every class fixed, and the user's
// own closed and open days laid over any of them. The window started plainly
// has none and resolves with KEISAN.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/calendar.h"
#include "calendar/resolve.h"
#include "calendar/result_texts.h"
#include "window/resolution.h"

namespace parubo {

enum class CalendarPreset {
    law,         // the enacted holidays; 設定 chooses the closed classes
    bank,        // weekends, holidays, 1 to 3 January and 31 December
    government,  // weekends, holidays and 29 December to 3 January
};

// Read from the user's file (calendar/closed_days_file.h); not included
// here, as its file errors share a name with the settings store's.
class ClosedDays;

class ChosenCalendar {
public:
    explicit ChosenCalendar(CalendarPreset preset);
    // `user_days` are laid over the preset; `shown_name` names them in the
    // title (the file's name without its folder).
    ChosenCalendar(CalendarPreset preset, std::unique_ptr<const ClosedDays> user_days, std::string shown_name);
    ~ChosenCalendar();
    ChosenCalendar(const ChosenCalendar&) = delete;
    ChosenCalendar& operator=(const ChosenCalendar&) = delete;

    CalendarPreset preset() const { return preset_; }
    // Whether the day classes are the preset's own, whatever 設定 holds.
    bool classes_fixed() const { return preset_ != CalendarPreset::law; }

    // "銀行の営業日", with "＋<file>" when the user's days are laid over.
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

private:
    struct Layers;

    CalendarPreset preset_;
    std::unique_ptr<const ClosedDays> user_days_;
    std::string shown_name_;
    std::unique_ptr<Layers> listing_;
    std::unique_ptr<Layers> law_;  // rebuilt when the settings' classes change
    ClosedDayClasses law_classes_{};
};

// The texts of the five reason lines of a resolution in a chosen calendar:
// with more than five skipped days, the first four and a fifth that says how
// many more there are and the last of them ("ほか6日（2019/05/06まで）").
using ReasonLines = std::array<std::string, kReasonLines>;
std::string more_days_line(const DateStyle& style, std::size_t more_days, Date last_skipped);
ReasonLines reason_lines(const DateStyle& style, const Resolution& resolution);

// The closed days of `year` other than plain weekends, one line each
// ("　05/06（月）　日曜日＋こどもの日の振替休日"), after a heading line that
// names the calendar and the year; lines end with CR LF.
std::string year_holiday_list(const ChosenCalendar& chosen, int year);

}  // namespace parubo
