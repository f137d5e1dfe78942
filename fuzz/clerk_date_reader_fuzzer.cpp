// Any bytes as a date typed for parubo-cli in the clerks' forms. The reader
// must return; a date it gives lies within the years a date may have, and
// printed as yyyy/mm/dd or yyyy年mm月dd日 (and 令和yy年mm月dd日 in the
// years that form covers) it reads back as the same date. A
// text it refuses carries one of the window's messages.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "dates/utf8.h"
#include "typed_dates/clerk_dates.h"
#include "typed_dates/typed_date.h"

namespace {

using namespace parubo;

void fail(const char* what, std::string_view detail) {
    std::fprintf(stderr, "clerk-date reader broken: %s %s\n", what, visible_text(detail).c_str());
    std::abort();
}

void check_reads_back(const std::string& text, Date date) {
    const auto again = read_clerk_date(text);
    if (!again || again->date != date) fail("a printed date does not read back:", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = read_clerk_date(text);
    if (!read) return 0;
    if (!read->date) {
        const std::string_view m = read->message;
        if (m != kMsgPleaseType && m != kMsgBadDate && m != kMsgReiwaFrom && m != kMsgHeiseiUntil) {
            fail("a refusal without one of the window's messages:", text);
        }
        return 0;
    }
    const Date date = *read->date;
    const int year = static_cast<int>(date.year());
    if (!date.ok() || year < kFirstYear || year > kLastYear) fail("a date out of range from:", text);
    check_reads_back(canonical_text(date), date);
    check_reads_back(format_date(date, DisplayPattern::Kanji), date);
    constexpr int kLastReiwaTextYear = 2117;  // 令和99年
    if (date >= kFirstReiwaDay && year <= kLastReiwaTextYear) check_reads_back(reiwa_text(date), date);
    return 0;
}
