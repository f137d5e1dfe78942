#include "calendar/closed_days_file.h"

#include <array>
#include <utility>

#include "calendar/cp932.h"
#include "dates/utf8.h"

namespace parubo {

using namespace std::chrono;

bool DaySpan::contains(Date d) const {
    if (!yearly) {
        const sys_days day{d};
        return first <= day && day <= last;
    }
    const int md =
        static_cast<int>(static_cast<unsigned>(d.month())) * 100 + static_cast<int>(static_cast<unsigned>(d.day()));
    if (first_month_day <= last_month_day) return first_month_day <= md && md <= last_month_day;
    return md >= first_month_day || md <= last_month_day;  // over the year end
}

namespace {

bool yearly_rules_cover_the_year(const std::vector<UserDayRule>& rules) {
    // Each day of a leap year (2000), by its number in the year.
    constexpr int kDaysOfLeapYear = 366;
    std::array<bool, kDaysOfLeapYear> covered{};
    const sys_days first_of_year{year{2000} / January / 1};
    for (int n = 0; n < kDaysOfLeapYear; ++n) {
        const Date d{first_of_year + days{n}};
        for (const UserDayRule& r : rules)
            if (r.span.yearly && r.span.contains(d)) covered[static_cast<std::size_t>(n)] = true;
    }
    for (const bool c : covered)
        if (!c) return false;
    return true;
}

}  // namespace

ClosedDays::ClosedDays(std::vector<UserDayRule> closed, std::vector<UserDayRule> open)
    : closed_(std::move(closed)), open_(std::move(open)) {
    closes_every_day_ = open_.empty() && yearly_rules_cover_the_year(closed_);
}

std::optional<UserDay> ClosedDays::on(Date d) const {
    for (const UserDayRule& r : open_) {
        if (r.span.contains(d)) return UserDay{UserDay::Kind::open, r.name};
    }
    for (const UserDayRule& r : closed_) {
        if (r.span.contains(d)) return UserDay{UserDay::Kind::closed, r.name};
    }
    return std::nullopt;
}

namespace {

using Reason = ClosedDaysReason;

constexpr std::string_view kOpenKeyword = "open";
constexpr std::string_view kFullWidthSpace = "\u3000";

// The length of the blank (space, tab or full-width space) at the start.
std::size_t blank_length(std::string_view s) {
    if (s.starts_with(' ') || s.starts_with('\t')) return 1;
    if (s.starts_with(kFullWidthSpace)) return kFullWidthSpace.size();
    return 0;
}

std::string_view trim(std::string_view s) {
    while (const std::size_t n = blank_length(s)) s.remove_prefix(n);
    while (!s.empty()) {
        if (s.ends_with(' ') || s.ends_with('\t')) {
            s.remove_suffix(1);
        } else if (s.ends_with(kFullWidthSpace)) {
            s.remove_suffix(kFullWidthSpace.size());
        } else {
            break;
        }
    }
    return s;
}

bool has_control_character(std::string_view line) {
    for (const char c : line) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 && b != '\t') || b == 0x7F) return true;
    }
    return false;
}

// The date at the start of a line, in the file's own form: ASCII digits,
// "/" and "-". Full-width digits and slashes read as their ASCII twins, and
// "～" or "〜" as the "-" that joins a range; blanks round a range mark are
// skipped ("12/29 - 1/4"), so a natural typing is never read as a single day
// with a name starting "- 1/4".
struct DateWord {
    std::string date;      // in the ASCII form, for read_span
    std::string_view raw;  // as written, for messages
    bool other_form = false;  // digits mixed with other marks: 令和9年6月15日, R8.5.10
};

// The ASCII character a date character of the file stands for, and its
// length in bytes; 0 for none.
std::pair<char, std::size_t> date_character(std::string_view s) {
    if (s.empty()) return {0, 0};
    const char c = s[0];
    if ((c >= '0' && c <= '9') || c == '/' || c == '-') return {c, 1};
    constexpr std::string_view kFullWidthDigitZero = "\uFF10";
    if (s.size() >= 3 && s.substr(0, 2) == kFullWidthDigitZero.substr(0, 2)) {
        const auto last = static_cast<unsigned char>(s[2]);
        const auto zero = static_cast<unsigned char>(kFullWidthDigitZero[2]);
        if (last >= zero && last <= zero + 9) return {static_cast<char>('0' + (last - zero)), 3};
    }
    if (s.starts_with("\uFF0F")) return {'/', 3};                             // ／
    if (s.starts_with("\uFF5E") || s.starts_with("\u301C")) return {'-', 3};  // ～ 〜
    if (s.starts_with("\uFF0D") || s.starts_with("\u2212")) return {'-', 3};  // － −
    return {0, 0};
}

DateWord take_date(std::string_view& rest) {
    DateWord word;
    const std::string_view line = rest;
    std::size_t i = 0;
    for (;;) {
        while (i < line.size()) {
            const auto [c, length] = date_character(line.substr(i));
            if (!length) break;
            word.date += c;
            i += length;
        }
        // Blanks round a range mark belong to the date.
        std::size_t after = i;
        while (const std::size_t n = blank_length(line.substr(after))) after += n;
        const bool mark_before = word.date.ends_with('-');
        const auto [next, length] = date_character(line.substr(after));
        const bool mark_after = next == '-' && !word.date.empty() && after > i;
        const bool digit_after = length && next != '-' && next != '/';
        if (after > i && ((mark_before && digit_after) || mark_after)) {
            i = after;
            continue;
        }
        break;
    }
    // A word that goes on past the date characters is no date of the file's
    // form; one holding digits is a date in another form.
    std::size_t end = i;
    while (end < line.size() && blank_length(line.substr(end)) == 0) ++end;
    word.raw = trim(line.substr(0, end));
    if (end > i) {
        bool digits = false;
        for (std::size_t k = 0; k < end;) {
            const auto [c, length] = date_character(line.substr(k));
            digits = digits || (length && c >= '0' && c <= '9');
            k += length ? length : 1;
        }
        word.other_form = digits;
        word.date = std::string(word.raw);  // read_span refuses it
    }
    rest = trim(line.substr(end));
    return word;
}

// A date text cut into its numbers and the marks between them.
struct DateParts {
    std::array<int, 6> numbers{};
    std::array<int, 6> digit_counts{};
    std::array<char, 5> marks{};
    std::size_t count = 0;
};

std::optional<DateParts> cut_into_parts(std::string_view text) {
    DateParts p;
    std::size_t i = 0;
    for (;;) {
        if (p.count == p.numbers.size()) return std::nullopt;
        int digits = 0, value = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 4) {
            value = value * 10 + (text[i] - '0');
            ++digits;
            ++i;
        }
        if (digits == 0) return std::nullopt;
        p.numbers[p.count] = value;
        p.digit_counts[p.count] = digits;
        ++p.count;
        if (i == text.size()) return p;
        if (text[i] != '/' && text[i] != '-') return std::nullopt;
        p.marks[p.count - 1] = text[i];
        ++i;
    }
}

// Month and day of one or two digits each, at parts `at` and `at + 1`, as
// month * 100 + day for a day that some year has (29 February included).
std::optional<int> month_day(const DateParts& p, std::size_t at) {
    if (p.digit_counts[at] > 2 || p.digit_counts[at + 1] > 2) return std::nullopt;
    if (!is_valid_date(2000, p.numbers[at], p.numbers[at + 1])) return std::nullopt;
    return p.numbers[at] * 100 + p.numbers[at + 1];
}

std::optional<sys_days> full_date(const DateParts& p, std::size_t at) {
    if (p.digit_counts[at] != 4 || !month_day(p, at + 1)) return std::nullopt;
    const auto d = make_date(p.numbers[at], p.numbers[at + 1], p.numbers[at + 2]);
    if (!d) return std::nullopt;
    return sys_days{*d};
}

// The span a date text names, or why it names none.
std::variant<DaySpan, Reason> read_span(std::string_view text) {
    const auto parts = cut_into_parts(text);
    if (!parts) return Reason::not_a_date;
    const DateParts& p = *parts;
    DaySpan span;
    if (p.count == 2 || p.count == 4) {  // m/d or m/d-m/d
        if (p.marks[0] != '/' || (p.count == 4 && (p.marks[1] != '-' || p.marks[2] != '/'))) {
            return Reason::not_a_date;
        }
        const auto first = month_day(p, 0);
        const auto last = p.count == 4 ? month_day(p, 2) : first;
        if (!first || !last) return Reason::not_a_date;
        span.yearly = true;
        span.first_month_day = *first;
        span.last_month_day = *last;
        return span;
    }
    if (p.count == 3 || p.count == 6) {  // y/m/d or y/m/d-y/m/d, each date with / or -
        if (p.marks[0] != p.marks[1] || (p.count == 6 && (p.marks[2] != '-' || p.marks[3] != p.marks[4]))) {
            return Reason::not_a_date;
        }
        const auto first = full_date(p, 0);
        const auto last = p.count == 6 ? full_date(p, 3) : first;
        if (!first || !last) return Reason::not_a_date;
        if (*last < *first) return Reason::range_backwards;
        if ((*last - *first).count() >= kLongestDateRange) return Reason::range_too_long;
        span.first = *first;
        span.last = *last;
        return span;
    }
    return Reason::not_a_date;
}

ClosedDaysError line_error(Reason reason, std::size_t line, std::string_view detail = {}) {
    return ClosedDaysError{reason, line, std::string(detail)};
}

}  // namespace

std::variant<ClosedDays, ClosedDaysError> parse_closed_days(std::string_view bytes) {
    // Written in UTF-8, or in Shift_JIS when saved by Windows Notepad or Excel.
    const auto decoded = utf8_or_cp932(bytes);
    if (const auto* undecodable = std::get_if<UndecodableLine>(&decoded)) {
        return line_error(Reason::undecodable, undecodable->line);
    }
    const std::string_view text = std::get<JapaneseText>(decoded).text;

    std::vector<UserDayRule> closed, open;
    const std::vector<std::string_view> lines = split_lines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t number = i + 1;
        std::string_view rest = trim(lines[i]);
        if (rest.empty() || rest.starts_with('#')) continue;
        if (has_control_character(rest)) return line_error(Reason::control_character, number);

        const bool is_open = rest.starts_with(kOpenKeyword) &&
                             (rest.size() == kOpenKeyword.size() || blank_length(rest.substr(kOpenKeyword.size())));
        if (is_open) rest = trim(rest.substr(kOpenKeyword.size()));
        const DateWord date = take_date(rest);
        const std::string_view date_text = date.raw;
        if (date.other_form) return line_error(Reason::other_date_form, number, date_text);
        const auto span = read_span(date.date);
        if (const Reason* r = std::get_if<Reason>(&span)) return line_error(*r, number, date_text);

        const std::string_view name = rest;
        if (!is_open && name.empty()) return line_error(Reason::missing_name, number, date_text);
        if (utf8_character_count(name) > kClosedDayNameLimit) return line_error(Reason::name_too_long, number, name);
        // A name reaches the window's labels, terminals, JSON and CSV as written.
        if (has_invisible_character(name)) return line_error(Reason::invisible_character, number);
        (is_open ? open : closed).push_back(UserDayRule{std::get<DaySpan>(span), std::string(name)});
    }
    return ClosedDays(std::move(closed), std::move(open));
}

std::variant<ClosedDays, ClosedDaysError> read_closed_days_file(const std::filesystem::path& path) {
    auto bytes = read_bounded_text_file(path, kClosedDaysFileLimit);
    if (const auto* problem = std::get_if<TextFileProblem>(&bytes)) {
        return file_read_error<Reason>(*problem);
    }
    return parse_closed_days(std::get<std::string>(bytes));
}

namespace {

Sentences line_sentences(Reason reason) {
    switch (reason) {
        case Reason::undecodable: return {"neither UTF-8 nor Shift_JIS text", "UTF-8でもShift_JISでもありません"};
        case Reason::control_character: return {"a control character in the line", "制御文字が含まれています"};
        case Reason::not_a_date: return {"not a date", "日付として読めません"};
        case Reason::other_date_form:
            return {"not a date of the file's forms (m/d, yyyy/m/d or yyyy-m-d; a range joins two with - or ～)",
                    "ファイルの日付は m/d、yyyy/m/d、yyyy-m-d の形で書きます（期間は - か ～ でつなぎます）"};
        case Reason::range_backwards: return {"the range ends before it starts", "期間の終わりが始まりより前です"};
        case Reason::range_too_long: return {"a range of more than 366 days", "期間が366日を超えています"};
        case Reason::missing_name: return {"a closed day needs a name", "休業日の名前がありません"};
        case Reason::name_too_long: return {"a name of more than 64 characters", "名前が64文字を超えています"};
        case Reason::invisible_character:
            return {"a control, text-direction or line-separator character in the name",
                    "名前に制御文字・書字方向の制御文字・改行の文字が含まれています"};
        default: return {};
    }
}

std::string message(MessageLanguage language, const ClosedDaysError& error, std::string_view file_name) {
    return file_error_message(language, file_name, error, kClosedDaysFileLimit, line_sentences(error.reason));
}

}  // namespace

std::string english_message(const ClosedDaysError& error, std::string_view file_name) {
    return message(MessageLanguage::english, error, file_name);
}

std::string japanese_message(const ClosedDaysError& error, std::string_view file_name) {
    return message(MessageLanguage::japanese, error, file_name);
}

}  // namespace parubo
