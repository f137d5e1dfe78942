#pragma once
// The window's state: settings, the current date, the holiday table and the
// last resolution. One instance is owned by the program
// (or by a test) and passed by reference; nothing here is global.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "calendar/resolve.h"
#include "calendar/window_holidays.h"
#include "dates/calendar_date.h"
#include "settings_file/settings.h"

namespace parubo {

// The four day classes that the settings can make non-business days.
enum class DayClass { Saturday, Sunday, Holiday, NewYear };

// How the main window is entered again: MODORI.
enum class Modori {
    Nothing = 0,            // the window's load and Reset
    SettingsCancelled = 1,  // the settings dialog was left with ｷｬﾝｾﾙ
    SettingsConfirmed = 2,  // the settings dialog was left with ＯＫ
};

class ChosenCalendar;

// The settings (DOYOU ... YOBI2) are the Settings base: a load replaces them
// whole.
struct Module1 : Settings {
    DisplayPattern HYOJIFMT = DisplayPattern::None;
    Modori MODORI = Modori::Nothing;

    // The current date and the typed date.
    std::optional<Date> NENGAPPI;  // the current date; none when no date is current
    long NYURYOKUCHI = 0;          // last typed date as yyyymmdd, 0 when none
    int TAISHONEN = 0;             // year whose holiday table is built
    int TAISHOTSUKI = 0;
    int TAISHOBI = 0;
    int GETSUMATSU = 0;  // month-end mode: 1 on, 0 off

    // Holiday table of TAISHONEN; absent before the first build and after Reset.
    std::optional<WindowHolidayTable> SHUKUBI;

    // The last resolution: its payday and the days it skipped.
    std::optional<Resolution> KEISANHYO;
    std::optional<Date> KAKUTEIBI;
    std::string_view KAKUTEIYOUBI;
    int ZURENISSU = 0;

    // The calendar the program was started on; none for the window's own,
    // which HATABI and KEISAN apply. Owned by the program's start.
    ChosenCalendar* chosen_calendar = nullptr;
};

// The setting that holds a day class (m.*class_setting(c)), and the bit
// value that excludes it.
inline constexpr SettingValue Module1::*class_setting(DayClass day_class) {
    switch (day_class) {
        case DayClass::Saturday: return &Module1::DOYOU;
        case DayClass::Sunday: return &Module1::NICHIYOU;
        case DayClass::Holiday: return &Module1::SHUKUJITSU;
        case DayClass::NewYear: return &Module1::SHOGATSU;
    }
    return &Module1::DOYOU;
}

inline constexpr int class_bit(DayClass day_class) {
    switch (day_class) {
        case DayClass::Saturday: return kSaturdayBit;
        case DayClass::Sunday: return kSundayBit;
        case DayClass::Holiday: return kHolidayBit;
        case DayClass::NewYear: return kNewYearBit;
    }
    return 0;
}

// A day class counts as non-business only when its setting equals its bit
// value exactly; 0, empty and any other value leave it a business-day class.
inline bool class_excluded(const Module1& m, DayClass day_class) {
    return value_of(m.*class_setting(day_class)) == class_bit(day_class);
}

// What the windows show of a day class: ticked or listed for its bit value,
// unticked or hidden for 0 (or empty), and left as they are for any other
// value a hand-edited file may hold.
enum class ClassShown { Excluded, NotExcluded, LeftAsIs };
inline ClassShown class_shown(const Module1& m, DayClass day_class) {
    if (class_excluded(m, day_class)) return ClassShown::Excluded;
    return value_of(m.*class_setting(day_class)) == 0 ? ClassShown::NotExcluded : ClassShown::LeftAsIs;
}

// Sets a day class as the settings dialog writes it: its bit value when the
// class is excluded, 0 when it is not.
inline void set_class_excluded(Module1& m, DayClass day_class, bool excluded) {
    m.*class_setting(day_class) = excluded ? class_bit(day_class) : 0;
}

}  // namespace parubo
