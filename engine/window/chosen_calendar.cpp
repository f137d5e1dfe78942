/*
 * Holds a base calendar with the files laid over it as up to two stacks built from the same owned
 * files. The listing stack closes every class and is built at once; the law stack follows the
 * classes in the settings and is built on demand. Bases with fixed classes resolve through the
 * listing stack too. The year's list classifies each day of the year and prints those that are
 * neither business days nor plain weekends.
 */
#include "window/chosen_calendar.h"

#include <vector>

#include "calendar/calendar_stack.h"

namespace parubo {

namespace {

using namespace std::chrono;

std::string_view base_name(BaseCalendar base) {
    switch (base) {
        case BaseCalendar::window: return {};  // the plain window has no chosen calendar
        case BaseCalendar::law: return "祝日法どおり";
        case BaseCalendar::bank: return "銀行の営業日";
        case BaseCalendar::government: return "官公庁の休日";
    }
    return {};
}

// The first character of "月曜日".
std::string_view weekday_letter(Date d) { return weekday_name(d).substr(0, 3); }

}  // namespace

// listing_ is built from *files_, so files_ must stay declared before it in the class: members are
// initialised in declaration order.
ChosenCalendar::ChosenCalendar(BaseCalendar base, CalendarFiles files, std::vector<std::string> file_names)
    : base_(base),
      files_(std::make_unique<const CalendarFiles>(std::move(files))),
      file_names_(std::move(file_names)),
      listing_(std::make_unique<CalendarStack>(base_calendar_rules(base_, kAllClassesClosed), *files_)) {}

ChosenCalendar::ChosenCalendar(BaseCalendar base) : ChosenCalendar(base, CalendarFiles{}, {}) {}

// Defined here because the header only declares CalendarFiles and CalendarStack, and unique_ptr
// needs the complete types to delete them.
ChosenCalendar::~ChosenCalendar() = default;

std::string ChosenCalendar::name() const {
    std::string name(base_name(base_));
    for (const std::string& file : file_names_) name += "＋" + file;
    return name;
}

bool ChosenCalendar::classes_fixed() const { return base_ != BaseCalendar::law; }

Date ChosenCalendar::horizon() const { return listing_->horizon(); }

std::string ChosenCalendar::title() const { return "パルボ（" + name() + "）"; }

std::string_view ChosenCalendar::fixed_classes_note() const {
    switch (base_) {
        case BaseCalendar::window:
        case BaseCalendar::law: return {};
        case BaseCalendar::bank: return "銀行の営業日では固定";
        case BaseCalendar::government: return "官公庁の休日では固定";
    }
    return {};
}

// The law stack is rebuilt only when the classes differ from those it was built with, which
// destroys the calendar an earlier call returned. law_ is tested first because law_classes_ means
// nothing until a stack exists.
const Calendar& ChosenCalendar::resolving(const ClosedDayClasses& classes) {
    if (classes_fixed()) return listing_->calendar();
    if (!law_ || !(law_classes_ == classes)) {
        law_ = std::make_unique<CalendarStack>(base_calendar_rules(base_, classes), *files_);
        law_classes_ = classes;
    }
    return law_->calendar();
}

const Calendar& ChosenCalendar::listing() const { return listing_->calendar(); }

std::string year_holiday_list(const ChosenCalendar& chosen, int y) {
    const sys_days first{year{y} / January / 1};
    const sys_days next{year{y + 1} / January / 1};
    // The distance between the two New Year's Days gives 365 or 366 entries, so leap years need no
    // case of their own.
    std::vector<DayStatus> days(static_cast<std::size_t>((next - first).count()));
    chosen.listing().classify(Date{first}, days);

    std::string text = "　■■ " + std::to_string(y) + "年の休日　" + chosen.name() + "\r\n\r\n";
    for (const DayStatus& day : days) {
        if (day.kind == DayKind::business || day.kind == DayKind::saturday || day.kind == DayKind::sunday) continue;
        text += "　" + canonical_text(day.date).substr(5) + "（";  // "mm/dd" of "yyyy/mm/dd"
        text += weekday_letter(day.date);
        text += "）　" + reason_text(day) + "\r\n";
    }
    return text;
}

}  // namespace parubo
