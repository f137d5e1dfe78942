#include <chrono>
#include <cstdint>
#include <unordered_set>

#include "escaping.h"
#include "format_writers.h"

#ifndef PARUBO_VERSION
#define PARUBO_VERSION "unknown"
#endif

namespace parubo::cli {
namespace {

// "yyyymmdd", the form of DATE values and of the date part of UIDs.
std::string ics_date(Date d) {
    std::string text = canonical_text(d);
    text.erase(7, 1);
    text.erase(4, 1);
    return text;
}

// Appends NAME:escaped text as one folded line.
void append_text_property(std::string& out, std::string_view name, std::string_view text) {
    std::string line(name);
    line += ':';
    append_ics_text(line, text);
    append_ics_line(out, line);
}

// One VEVENT from `day` to the next day (DTEND is exclusive). Its DTSTAMP is
// midnight UTC of `day`, not the time of the run, so the same run gives the
// same file byte for byte. The summary and description are plain text,
// escaped here; an empty description is left out.
void append_all_day_event(std::string& out, std::string_view uid, Date day, std::string_view summary,
                          std::string_view description) {
    const std::string date = ics_date(day);
    append_ics_line(out, "BEGIN:VEVENT");
    append_text_property(out, "UID", uid);
    append_ics_line(out, "DTSTAMP:" + date + "T000000Z");
    append_ics_line(out, "DTSTART;VALUE=DATE:" + date);
    append_ics_line(out, "DTEND;VALUE=DATE:" + ics_date(add_days(day, 1)));
    append_text_property(out, "SUMMARY", summary);
    if (!description.empty()) append_text_property(out, "DESCRIPTION", description);
    // A payment day takes no time of its own: it must not show the user busy.
    append_ics_line(out, "TRANSP:TRANSPARENT");
    append_ics_line(out, "END:VEVENT");
}

// One VCALENDAR of all-day events: one on each payment day, one on each
// listed holiday. A payment event's UID names the due date, the payday, the
// calendar and the roll direction, so a later run gives the same event the
// same UID and a calendar program updates it instead of adding it twice.
// Within one file each UID comes once: a due date typed twice or reached
// again by an overlapping run of months is written the first time only. A
// listing has at most one row a day, so the date and the calendar make a
// holiday's UID.
class IcsWriter final : public OutputWriter {
public:
    IcsWriter(std::string& out, const RunNames& names) : OutputWriter(out), names_(names) {}
    void begin() override {
        append_ics_line(out_, "BEGIN:VCALENDAR");
        append_ics_line(out_, "VERSION:2.0");
        append_ics_line(out_, "PRODID:-//parubo//parubo-cli " PARUBO_VERSION "//JA");
        append_ics_line(out_, "CALSCALE:GREGORIAN");
    }
    void row(const PaymentRow& row) override {
        if (!row.payday) return;  // no business day found: nothing to put in a calendar
        if (!written_.insert(uid_key(row.date, *row.payday)).second) return;
        const std::string uid = ics_date(row.date) + "-" + ics_date(*row.payday) + "-" + std::string(names_.calendar) +
                                "-" + std::string(names_.roll) + "@parubo";
        std::string summary = "支払日（約定日 ";
        summary += row.date_text;
        summary += "）";
        std::string description;
        append_payment_block(description, row);
        if (!description.empty() && description.back() == '\n') description.pop_back();
        append_all_day_event(out_, uid, *row.payday, summary, description);
    }
    void row(const HolidayRow& row) override {
        const std::string uid = ics_date(row.date) + "-holiday-" + std::string(names_.calendar) + "@parubo";
        append_all_day_event(out_, uid, row.date, row.name, {});
    }
    void end() override { append_ics_line(out_, "END:VCALENDAR"); }

private:
    // The two dates of a payment UID as one number (the calendar and the roll
    // are the same for the whole file). A due date has one payday in a run,
    // so the set holds at most one entry per day of the calendar's range.
    static std::uint64_t uid_key(Date due, Date payday) {
        const auto day_number = [](Date d) {
            return static_cast<std::uint32_t>(std::chrono::sys_days(d).time_since_epoch().count());
        };
        return std::uint64_t{day_number(due)} << 32 | day_number(payday);
    }

    RunNames names_;
    std::unordered_set<std::uint64_t> written_;
};

}  // namespace

std::unique_ptr<OutputWriter> make_ics_writer(std::string& out, const RunNames& names) {
    return std::make_unique<IcsWriter>(out, names);
}

}  // namespace parubo::cli
