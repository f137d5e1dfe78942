/*
 * Runs a due date through the calendar stack in the chosen roll direction and lays the result out
 * as a row. The engine fills a reused Resolution, and the payday and reason texts made from it go
 * into members the row refers to. The window's calendar adds limits of its own on the payday and
 * the reason list.
 */
#include "payment_resolver.h"

#include <algorithm>

#include "calendar/official_horizon.h"
#include "window/resolution.h"

namespace parubo::cli {

Roll engine_roll(RollDirection roll) {
    switch (roll) {
        case RollDirection::Previous: return Roll::previous;
        case RollDirection::ModifiedFollowing: return Roll::modified_following;
        case RollDirection::ModifiedPreceding: return Roll::modified_preceding;
        case RollDirection::Next: break;
    }
    return Roll::next;
}

DateStyle result_date_style(const Module1& m) {
    // Works on a copy, since set_result_pattern takes its settings by non-const reference and the
    // caller's `m` must stay as it is.
    Module1 resolved = m;
    set_result_pattern(resolved);
    return date_style(resolved);
}

PaymentResolver::PaymentResolver(const CliOptions& options, const Module1& m, CalendarData data)
    : calendar_(options.calendar),
      roll_(engine_roll(options.roll)),
      style_(result_date_style(m)),
      calendars_(calendar_rules(options, m), std::move(data)) {}

PaymentRow PaymentResolver::row(std::string_view input, Date due) {
    date_text_ = date_text(style_, due);
    resolve(due, calendars_.for_due_date(due), roll_, resolution_);
    const std::vector<DayStatus>& skipped = resolution_.skipped;
    const bool window = calendar_ == CalendarChoice::Window;
    // Rolling forward, the window shows no payment day when it finds none
    // within its fifteen days, and five reason lines at most.
    const bool window_labels = window && roll_ == Roll::next;
    // With the limit at fifteen, fourteen skipped days still show a payday and fifteen do not,
    // even if the engine found one.
    const bool found =
        resolution_.payday && (!window_labels || skipped.size() < static_cast<std::size_t>(kWorkDays));

    std::size_t lines = skipped.size();
    // Taking five lines: rolling forward, seven skipped days are cut to five; in the other
    // directions seven give seven lines, and two are padded to five.
    if (window) lines = window_labels ? kReasonLines : std::max<std::size_t>(lines, kReasonLines);
    reasons_.resize(lines);
    for (std::size_t i = 0; i < lines; ++i) {
        reasons_[i].clear();
        if (i < skipped.size()) reasons_[i] = reason_line(style_, skipped[i]);
    }
    PaymentRow row{input, due, weekday_name(due), date_text_, std::nullopt, {}, {}, static_cast<int>(skipped.size()),
                   reasons_, is_projected(due, resolution_, calendars_.horizon())};
    row.skipped_days = skipped;
    if (found) {
        payday_text_ = payday_label(style_, *resolution_.payday);
        row.payday = resolution_.payday;
        row.payday_weekday = weekday_name(*resolution_.payday);
        row.payday_text = payday_text_;
    }
    return row;
}

}  // namespace parubo::cli
