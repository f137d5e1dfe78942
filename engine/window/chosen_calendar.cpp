#include "window/chosen_calendar.h"

#include <vector>

#include "calendar/closed_days_file.h"
#include "calendar/government_calendar.h"
#include "calendar/calendar_layers.h"

namespace parubo {

namespace {

using namespace std::chrono;

std::string_view preset_name(CalendarPreset preset) {
    switch (preset) {
        case CalendarPreset::law: return "祝日法どおり";
        case CalendarPreset::bank: return "銀行の営業日";
        case CalendarPreset::government: return "官公庁の休日";
    }
    return {};
}

std::unique_ptr<Calendar> preset_calendar(CalendarPreset preset, const ClosedDayClasses& law_classes) {
    switch (preset) {
        case CalendarPreset::law: return std::make_unique<EnactedCalendar>(law_classes, false);
        case CalendarPreset::bank: return std::make_unique<EnactedCalendar>(bank_calendar());
        case CalendarPreset::government: return std::make_unique<GovernmentCalendar>();
    }
    return nullptr;
}

// The first character of "月曜日".
std::string_view weekday_letter(Date d) { return weekday_name(d).substr(0, 3); }

}  // namespace

// A preset's calendar and, when the user gave a file, its layer on top.
struct ChosenCalendar::Layers {
    std::unique_ptr<Calendar> base;
    std::unique_ptr<ClosedDaysCalendar> user;

    Layers(CalendarPreset preset, const ClosedDayClasses& classes, const ClosedDays* user_days)
        : base(preset_calendar(preset, classes)) {
        if (user_days) user = std::make_unique<ClosedDaysCalendar>(*base, *user_days);
    }
    const Calendar& top() const { return user ? static_cast<const Calendar&>(*user) : *base; }
};

ChosenCalendar::ChosenCalendar(CalendarPreset preset, std::unique_ptr<const ClosedDays> user_days,
                               std::string shown_name)
    : preset_(preset), user_days_(std::move(user_days)), shown_name_(std::move(shown_name)) {
    listing_ = std::make_unique<Layers>(preset_, kAllClassesClosed, user_days_.get());
}

ChosenCalendar::ChosenCalendar(CalendarPreset preset) : ChosenCalendar(preset, nullptr, {}) {}

ChosenCalendar::~ChosenCalendar() = default;

std::string ChosenCalendar::name() const {
    std::string name(preset_name(preset_));
    if (user_days_) name += "＋" + shown_name_;
    return name;
}

std::string ChosenCalendar::title() const { return "パルボ（" + name() + "）"; }

std::string_view ChosenCalendar::fixed_classes_note() const {
    switch (preset_) {
        case CalendarPreset::law: return {};
        case CalendarPreset::bank: return "銀行の営業日では固定";
        case CalendarPreset::government: return "官公庁の休日では固定";
    }
    return {};
}

const Calendar& ChosenCalendar::resolving(const ClosedDayClasses& classes) {
    if (classes_fixed()) return listing_->top();
    if (!law_ || !(law_classes_ == classes)) {
        law_.reset();  // the layer refers to the old base
        law_ = std::make_unique<Layers>(preset_, classes, user_days_.get());
        law_classes_ = classes;
    }
    return law_->top();
}

const Calendar& ChosenCalendar::listing() const { return listing_->top(); }

std::string more_days_line(const DateStyle& style, std::size_t more_days, Date last_skipped) {
    return "ほか" + std::to_string(more_days) + "日（" + date_text(style, last_skipped) + "まで）";
}

ReasonLines reason_lines(const DateStyle& style, const Resolution& resolution) {
    ReasonLines reasons;
    const std::vector<DayStatus>& skipped = resolution.skipped;
    const std::size_t lines = reasons.size();
    const std::size_t listed = skipped.size() <= lines ? skipped.size() : lines - 1;
    for (std::size_t k = 0; k < listed; ++k) reasons[k] = reason_line(style, skipped[k]);
    if (listed < skipped.size()) reasons[lines - 1] = more_days_line(style, skipped.size() - listed, skipped.back().date);
    return reasons;
}

std::string year_holiday_list(const ChosenCalendar& chosen, int y) {
    const sys_days first{year{y} / January / 1};
    const sys_days next{year{y + 1} / January / 1};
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
