#pragma once
// The Cabinet Office's list of national holidays, as it publishes it: a CSV
// file with the header line
//   国民の祝日・休日月日,国民の祝日・休日名称
// then one holiday a line, "1955/1/1,元日", in Shift_JIS (CP932), or the
// same saved as UTF-8 with or without a byte-order mark; CRLF or LF. For the
// years it covers (its first to its last year) the file is the authority.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calendar/bounded_text_file.h"
#include "dates/calendar_date.h"

namespace parubo {

inline constexpr std::size_t kOfficialHolidayListLimit = 4 * 1024 * 1024;
inline constexpr std::string_view kOfficialHolidayListHeader = "国民の祝日・休日月日,国民の祝日・休日名称";

struct OfficialHoliday {
    Date date;
    std::string name;  // as the file writes it: 元日, 休日, 休日（祝日扱い） ...
    friend bool operator==(const OfficialHoliday&, const OfficialHoliday&) = default;
};

struct OfficialHolidayList {
    enum class Encoding { utf8, cp932 };

    std::vector<OfficialHoliday> holidays;  // in date order, each date once
    int first_year = 0;
    int last_year = 0;
    Encoding encoding = Encoding::utf8;

    bool covers(Date d) const;
    // The file's holiday on d, or nullptr.
    const OfficialHoliday* on(Date d) const;
};

enum class OfficialListReason {
    // The file as a whole (line 0); the first four in the order of TextFileFailure.
    cannot_open,
    not_a_regular_file,
    too_large,
    read_error,
    no_entries,
    year_missing,  // detail: the year
    // One line.
    undecodable,  // neither UTF-8 nor CP932
    wrong_header,
    not_two_fields,  // detail: the line
    not_a_date,      // detail: the date field
    no_name,         // detail: the date field
    date_twice,      // detail: the date field
    invisible_character,  // a control, direction or line-separator character in the name
};
using OfficialListError = FileError<OfficialListReason>;

// Reads the file's bytes, in either encoding.
std::variant<OfficialHolidayList, OfficialListError> parse_official_holiday_list(std::string_view bytes);
std::variant<OfficialHolidayList, OfficialListError> read_official_holiday_list(const std::filesystem::path& path);

// "syukujitsu.csv:12: not a date: 2027/2/30"
std::string english_message(const OfficialListError& error, std::string_view file_name);
// "syukujitsu.csv 12行目: 日付として読めません: 2027/2/30"
std::string japanese_message(const OfficialListError& error, std::string_view file_name);

}  // namespace parubo
