// Any bytes as the user's closed-days file. The reader must return; when it
// reads the file, every name is whole UTF-8 with no control, direction or
// line-separator character, every dated range runs forwards over at most
// 366 days, and the rules written back in the file's plain form read again
// to exactly the same rules. The reader keeps the file's order and promises
// no other, so no order is checked.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "calendar/closed_days_file.h"
#include "dates/utf8.h"

namespace {

using namespace parubo;
using namespace std::chrono;

void fail(const char* what, std::string_view detail = {}) {
    std::fprintf(stderr, "closed-days reader broken: %s %s\n", what, visible_text(detail).c_str());
    std::abort();
}

bool whole_utf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Character c = decode_utf8(text, pos);
        if (!c.valid) return false;
        pos += c.length;
    }
    return true;
}

bool valid_month_day(int md) { return is_valid_date(2000, md / 100, md % 100); }

std::string month_day_text(int md) { return std::to_string(md / 100) + "/" + std::to_string(md % 100); }

// The rule as one line of the file: canonical dates, then the name.
std::string rule_line(const UserDayRule& rule, bool open) {
    std::string line = open ? "open " : "";
    const DaySpan& s = rule.span;
    if (s.yearly) {
        line += month_day_text(s.first_month_day);
        if (s.last_month_day != s.first_month_day) line += "-" + month_day_text(s.last_month_day);
    } else {
        line += canonical_text(Date{s.first});
        if (s.last != s.first) line += "-" + canonical_text(Date{s.last});
    }
    if (!rule.name.empty()) line += " " + rule.name;
    return line + "\n";
}

void check_rule(const UserDayRule& rule, bool open) {
    const std::string_view name = rule.name;
    if (!whole_utf8(name)) fail("a name is not whole UTF-8:", name);
    if (has_invisible_character(name)) fail("a name holds an invisible character:", name);
    if (utf8_character_count(name) > kClosedDayNameLimit) fail("a name is too long:", name);
    if (!open && name.empty()) fail("a closed day without a name");
    const DaySpan& s = rule.span;
    if (s.yearly) {
        if (!valid_month_day(s.first_month_day) || !valid_month_day(s.last_month_day)) fail("a yearly day no year has");
        return;
    }
    const Date first{s.first}, last{s.last};
    if (!first.ok() || !last.ok() || static_cast<int>(first.year()) < kFirstYear ||
        static_cast<int>(last.year()) > kLastYear) {
        fail("a date out of range");
    }
    if (s.last < s.first) fail("a range runs backwards");
    if ((s.last - s.first).count() >= kLongestDateRange) fail("a range is too long");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto read = parse_closed_days(bytes);
    const ClosedDays* days = std::get_if<ClosedDays>(&read);
    if (!days) {
        const ClosedDaysError& error = std::get<ClosedDaysError>(read);
        if (english_message(error, "closed.txt").empty() || japanese_message(error, "closed.txt").empty()) {
            fail("an error without a message");
        }
        return 0;
    }

    std::string written;
    for (const UserDayRule& rule : days->closed_rules()) {
        check_rule(rule, false);
        written += rule_line(rule, false);
    }
    for (const UserDayRule& rule : days->open_rules()) {
        check_rule(rule, true);
        written += rule_line(rule, true);
        const DaySpan& s = rule.span;
        const Date first = s.yearly ? Date{year{2000}, month{static_cast<unsigned>(s.first_month_day / 100)},
                                           day{static_cast<unsigned>(s.first_month_day % 100)}}
                                    : Date{s.first};
        const auto on = days->on(first);
        if (!on || on->kind != UserDay::Kind::open) fail("an open day read as not open:", canonical_text(first));
    }

    const auto again = parse_closed_days(written);
    const ClosedDays* second = std::get_if<ClosedDays>(&again);
    if (!second) fail("the rules written back do not read:", written);
    if (second->closed_rules() != days->closed_rules() || second->open_rules() != days->open_rules()) {
        fail("the rules written back read differently:", written);
    }
    if (second->closes_every_day() != days->closes_every_day()) fail("closes_every_day changed");
    return 0;
}
