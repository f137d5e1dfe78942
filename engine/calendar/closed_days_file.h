#pragma once
// The user's own closed and open days, read from a small text file in UTF-8
// or, as Windows Notepad and Excel save it, in Shift_JIS (CP932):
//
//   # 会社の休業日
//   12/29-1/3               年末年始休業
//   8/13-8/16               夏季休業
//   2027/4/30               創立記念日
//   2027/8/10-2027/8/12     臨時休業
//   open 2027/5/8           土曜営業
//
// One rule a line: a date or a range, then the name as reasons show it
// (spaces allowed). `m/d` is a day of every year, `yyyy/m/d` (or
// `yyyy-m-d`) one day, and `-` joins the first and last day of a range
// (`～` too, and blanks may stand round either; full-width digits and
// slashes are read as ASCII ones). A
// yearly range may run over the year end (12/29-1/3); a range of dates
// holds at most 366 days. A line starting with `open` names a day the user
// works on: it overrides any closed day, weekend or holiday, and its name is
// optional. `#` starts a comment line; blank lines are skipped. A byte-order
// mark and CRLF line ends are accepted. Any line that cannot be read
// refuses the whole file.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calendar/bounded_text_file.h"
#include "dates/calendar_date.h"

namespace parubo {

inline constexpr std::size_t kClosedDaysFileLimit = 1024 * 1024;
// Longer names would not fit a reason line.
inline constexpr std::size_t kClosedDayNameLimit = 64;
inline constexpr int kLongestDateRange = 366;

// The days one line covers: a span of dates, or a span of days of every
// year given as month * 100 + day (wrapping when last < first).
struct DaySpan {
    bool yearly = false;
    std::chrono::sys_days first{};  // when !yearly
    std::chrono::sys_days last{};
    int first_month_day = 0;  // when yearly
    int last_month_day = 0;

    bool contains(Date d) const;
    friend bool operator==(const DaySpan&, const DaySpan&) = default;
};

struct UserDayRule {
    DaySpan span;
    std::string name;  // as written; may be empty for an open day
    friend bool operator==(const UserDayRule&, const UserDayRule&) = default;
};

// What the user's file says about one day.
struct UserDay {
    enum class Kind { closed, open };
    Kind kind;
    std::string_view name;  // valid while the ClosedDays it came from lives
};

class ClosedDays {
public:
    ClosedDays() = default;
    ClosedDays(std::vector<UserDayRule> closed, std::vector<UserDayRule> open);

    // The open day rule covering d if any (open wins), else the first closed
    // day rule in file order covering it, else nothing.
    std::optional<UserDay> on(Date d) const;

    const std::vector<UserDayRule>& closed_rules() const { return closed_; }
    const std::vector<UserDayRule>& open_rules() const { return open_; }

    // Whether every day of every year is closed: yearly rules cover all 366
    // days of the year (29 February too) and no day is open.
    bool closes_every_day() const { return closes_every_day_; }

private:
    std::vector<UserDayRule> closed_;
    std::vector<UserDayRule> open_;
    bool closes_every_day_ = false;
};

enum class ClosedDaysReason {
    // The file as a whole (line 0); the first four in the order of TextFileFailure.
    cannot_open,
    not_a_regular_file,
    too_large,
    read_error,
    // One line.
    undecodable,              // neither UTF-8 nor Shift_JIS (CP932)
    not_utf8 = undecodable,   // its name before Shift_JIS files were read
    control_character,
    not_a_date,       // detail: the date text
    other_date_form,  // detail: the date text, in a form the file does not take (令和9年6月15日)
    range_backwards,  // detail: the range text
    range_too_long,   // detail: the range text
    missing_name,     // detail: the date text
    name_too_long,    // detail: the name
    invisible_character,  // a control, direction or line-separator character in the name
};
using ClosedDaysError = FileError<ClosedDaysReason>;

// `bytes`: the file's contents, UTF-8 or CP932.
std::variant<ClosedDays, ClosedDaysError> parse_closed_days(std::string_view bytes);
std::variant<ClosedDays, ClosedDaysError> read_closed_days_file(const std::filesystem::path& path);

// "closed.txt:3: not a date: 2027-02-30"
std::string english_message(const ClosedDaysError& error, std::string_view file_name);
// "closed.txt 3行目: 日付として読めません: 2027-02-30"
std::string japanese_message(const ClosedDaysError& error, std::string_view file_name);

}  // namespace parubo
