// Any bytes as the user's closed-days file. The reader must return; when it
// reads the file, every name is whole UTF-8 with no control, direction or
// line-separator character, every dated range runs forwards over at most
// 366 days, and the rules written back in the file's plain form read again
// to exactly the same rules. The reader keeps the file's order and promises
// no other; the index that sorts the rules into disjoint pieces must answer
// exactly as the rules tried one by one, on the days round every rule's ends.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "calendar/closed_days_file.h"
#include "calendar/closed_days_index.h"
#include "dates/utf8.h"
#include "whole_utf8.h"

namespace {

using namespace parubo;
using namespace std::chrono;

void fail(const char* what, std::string_view detail = {}) {
    std::fprintf(stderr, "closed-days reader broken: %s %s\n", what, visible_text(detail).c_str());
    std::abort();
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

// The index and the rules agree on d and the days next to it: the same
// kind and the very same rule's name.
void check_index_near(const ClosedDays& days, const ClosedDaysIndex& index, Date d) {
    for (const int step : {-1, 0, 1}) {
        const Date near = add_days(d, step);
        if (static_cast<int>(near.year()) < kFirstYear || static_cast<int>(near.year()) > kLastYear) continue;
        const auto by_rules = days.on(near);
        const auto by_index = index.on(near);
        const bool same = by_rules.has_value() == by_index.has_value() &&
                          (!by_rules || (by_rules->kind == by_index->kind && by_rules->name.data() == by_index->name.data() &&
                                         by_rules->name.size() == by_index->name.size()));
        if (!same) fail("the index and the rules disagree on", canonical_text(near));
    }
}

Date yearly_day(int year_number, int month_day) {
    return Date{year{year_number}, month{static_cast<unsigned>(month_day / 100)},
                day{static_cast<unsigned>(month_day % 100)}};
}

void check_index(const ClosedDays& days) {
    // A few dozen rules show every way pieces meet; checking more costs
    // time the fuzzer spends better on new inputs.
    constexpr std::size_t kMostRulesChecked = 64;
    const ClosedDaysIndex index(days);
    for (const auto* rules : {&days.closed_rules(), &days.open_rules()}) {
        for (std::size_t i = 0; i < rules->size() && i < kMostRulesChecked; ++i) {
            const DaySpan& s = (*rules)[i].span;
            if (s.yearly) {
                for (const int y : {2000, 2027}) {
                    for (const int md : {s.first_month_day, s.last_month_day}) {
                        if (md == 229 && y != 2000) continue;
                        check_index_near(days, index, yearly_day(y, md));
                    }
                }
            } else {
                check_index_near(days, index, Date{s.first});
                check_index_near(days, index, Date{s.last});
            }
        }
    }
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

    check_index(*days);

    const auto again = parse_closed_days(written);
    const ClosedDays* second = std::get_if<ClosedDays>(&again);
    if (!second) fail("the rules written back do not read:", written);
    if (second->closed_rules() != days->closed_rules() || second->open_rules() != days->open_rules()) {
        fail("the rules written back read differently:", written);
    }
    if (second->closes_every_day() != days->closes_every_day()) fail("closes_every_day changed");
    return 0;
}
