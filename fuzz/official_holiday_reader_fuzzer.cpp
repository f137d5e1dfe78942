// Any bytes as the Cabinet Office's holiday list (CP932 or UTF-8). The
// reader must return; when it reads the list, the holidays are in date
// order with each date once, the years run without a gap from first_year to
// last_year, every name is whole UTF-8 with no control, direction or
// line-separator character, each holiday is found by its date, and the list
// written back as UTF-8 with canonical dates reads to exactly the same list.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "calendar/official_holiday_list.h"
#include "dates/utf8.h"
#include "whole_utf8.h"

namespace {

using namespace parubo;

void fail(const char* what, std::string_view detail = {}) {
    std::fprintf(stderr, "holiday list reader broken: %s %s\n", what, visible_text(detail).c_str());
    std::abort();
}

int year_of(Date d) { return static_cast<int>(d.year()); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto read = parse_official_holiday_list(bytes);
    const OfficialHolidayList* list = std::get_if<OfficialHolidayList>(&read);
    if (!list) {
        const OfficialListError& error = std::get<OfficialListError>(read);
        if (english_message(error, "syukujitsu.csv").empty() || japanese_message(error, "syukujitsu.csv").empty()) {
            fail("an error without a message");
        }
        return 0;
    }

    const auto& holidays = list->holidays;
    if (holidays.empty()) fail("a list read with no holidays");
    if (list->first_year != year_of(holidays.front().date) || list->last_year != year_of(holidays.back().date)) {
        fail("first_year or last_year is not the list's");
    }
    std::string written = std::string(kOfficialHolidayListHeader) + "\r\n";
    for (std::size_t i = 0; i < holidays.size(); ++i) {
        const OfficialHoliday& h = holidays[i];
        const std::string date = canonical_text(h.date);
        if (!h.date.ok() || year_of(h.date) < kFirstYear || year_of(h.date) > kLastYear) fail("a date out of range");
        if (i > 0 && !(holidays[i - 1].date < h.date)) fail("holidays out of order or listed twice:", date);
        if (i > 0 && year_of(h.date) > year_of(holidays[i - 1].date) + 1) fail("a year without holidays:", date);
        if (h.name.empty()) fail("a holiday without a name:", date);
        if (!whole_utf8(h.name)) fail("a name is not whole UTF-8:", h.name);
        if (has_invisible_character(h.name) || h.name.find('\t') != std::string::npos) {
            fail("a name holds an invisible character:", h.name);
        }
        if (!list->covers(h.date)) fail("the list does not cover its own date:", date);
        if (list->on(h.date) != &h) fail("a holiday not found by its date:", date);
        written += date + "," + h.name + "\r\n";
    }

    const auto again = parse_official_holiday_list(written);
    const OfficialHolidayList* second = std::get_if<OfficialHolidayList>(&again);
    if (!second) fail("the list written back does not read");
    if (second->holidays != holidays || second->first_year != list->first_year ||
        second->last_year != list->last_year || second->encoding != OfficialHolidayList::Encoding::utf8) {
        fail("the list written back reads differently");
    }
    return 0;
}
