/*
 * Turns the bytes of a holiday CSV into a checked list sorted by date, or into one error with a
 * reason and a line. Bytes are decoded first, then parse_text reads every line, sorts the entries
 * and checks them against their neighbours; the first problem found ends the work. The lookups,
 * covers and on, rely on the order and the year bounds that parse_text sets up. Errors become text
 * only in the message functions, which add the file name.
 */
#include "calendar/official_holiday_list.h"

#include <algorithm>

#include "calendar/cp932.h"
#include "dates/utf8.h"

namespace parubo {

namespace {

using Reason = OfficialListReason;

// Compares by date alone, the same order parse_text sorts by, so lower_bound can search with a
// bare date.
bool before(const OfficialHoliday& h, Date d) { return h.date < d; }

}  // namespace

// True for an ordinary day too, as long as its year lies within the list. The empty check matters
// because a default list has both years at 0 and would otherwise claim year 0.
bool OfficialHolidayList::covers(Date d) const {
    const int y = static_cast<int>(d.year());
    return !holidays.empty() && first_year <= y && y <= last_year;
}

// Binary search, valid only while holidays is in date order. lower_bound stops at the first entry
// not before d, which may be a later holiday, hence the equality test. The pointer refers into the
// vector and lasts only as long as the list stays unchanged.
const OfficialHoliday* OfficialHolidayList::on(Date d) const {
    const auto it = std::lower_bound(holidays.begin(), holidays.end(), d, before);
    return it != holidays.end() && it->date == d ? &*it : nullptr;
}

namespace {

std::string_view trim_spaces(std::string_view s) {
    while (s.starts_with(' ')) s.remove_prefix(1);
    while (s.ends_with(' ')) s.remove_suffix(1);
    // Only the half-width space is trimmed; a full-width space stays part of the text.
    return s;
}

// "1955/1/1": a four-digit year, then month and day of one or two digits.
std::optional<Date> read_date(std::string_view text) {
    int numbers[3] = {};
    std::size_t field = 0, digits = 0;
    for (const char c : text) {
        // A slash closes a field only after at least one digit, and only twice; a leading, doubled
        // or third slash falls through to the refusal below.
        if (c == '/' && digits > 0 && field < 2) {
            // Two-digit years such as "55/1/1" stop here; the digit limit below only keeps a year
            // from growing past four.
            if (field == 0 && digits != 4) return std::nullopt;
            ++field;
            digits = 0;
        } else if (c >= '0' && c <= '9' && digits < (field == 0 ? 4u : 2u)) {
            numbers[field] = numbers[field] * 10 + (c - '0');
            ++digits;
        } else {
            return std::nullopt;
        }
    }
    // Catches text that ends early: "1955/1" stops in field 1, and "1955/1/" reaches field 2 with
    // no digits.
    if (field != 2 || digits == 0) return std::nullopt;
    // The form is right by now, but the day may not exist: "2027/2/30" gives 2027, 2, 30, which
    // make_date refuses.
    return make_date(numbers[0], numbers[1], numbers[2]);
}

bool has_control_character(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) {
        // Where char is signed, the bytes of Japanese UTF-8 text are negative and would all count
        // as below 0x20 without this cast.
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 || b == 0x7F;
    });
}

// Copies detail into a string, so the error does not depend on the text buffer that the views
// point into.
OfficialListError line_error(Reason reason, std::size_t line, std::string_view detail = {}) {
    return OfficialListError{reason, line, std::string(detail)};
}

// A holiday and the line it came from, for the check of dates listed twice.
struct ReadHoliday {
    OfficialHoliday holiday;
    std::size_t line;
};

// Works in two passes: each line by itself in file order, then the sorted entries against each
// other. An error within a line is therefore reported before a repeated date or a missing year,
// wherever those stand.
std::variant<OfficialHolidayList, OfficialListError> parse_text(std::string_view text,
                                                                OfficialHolidayList::Encoding encoding) {
    const std::vector<std::string_view> lines = split_lines(text);
    if (lines.empty() || lines[0] != kOfficialHolidayListHeader) return line_error(Reason::wrong_header, 1);

    std::vector<ReadHoliday> read;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t number = i + 1;
        const std::string_view line = lines[i];
        if (line.empty()) continue;
        const std::size_t comma = line.find(',');
        // Exactly one comma is allowed, so a name cannot contain one, quoted or not. A control
        // character anywhere in the line, a tab for example, is also reported as not_two_fields.
        if (comma == std::string_view::npos || line.find(',', comma + 1) != std::string_view::npos ||
            has_control_character(line)) {
            return line_error(Reason::not_two_fields, number, line);
        }
        const std::string_view date_text = trim_spaces(line.substr(0, comma));
        const std::string_view name = trim_spaces(line.substr(comma + 1));
        const auto date = read_date(date_text);
        if (!date) return line_error(Reason::not_a_date, number, date_text);
        if (name.empty()) return line_error(Reason::no_name, number, date_text);
        // Tested after the control characters are ruled out, so this reports the other characters
        // has_invisible_character finds. No detail is passed, which keeps the character itself out
        // of the message.
        if (has_invisible_character(name)) return line_error(Reason::invisible_character, number);
        read.push_back({{*date, std::string(name)}, number});
    }
    if (read.empty()) return line_error(Reason::no_entries, 0);

    // The file need not be in date order. Sorting brings equal dates side by side, so the loop
    // below has to compare neighbours only.
    std::stable_sort(read.begin(), read.end(),
                     [](const ReadHoliday& a, const ReadHoliday& b) { return a.holiday.date < b.holiday.date; });
    OfficialHolidayList list;
    list.encoding = encoding;
    list.first_year = static_cast<int>(read.front().holiday.date.year());
    list.last_year = static_cast<int>(read.back().holiday.date.year());
    int year_seen = list.first_year;
    for (std::size_t i = 0; i < read.size(); ++i) {
        const Date d = read[i].holiday.date;
        // The previous entry's holiday has already been moved into the list, but moving empties at
        // most its name; its date is still good to compare.
        if (i > 0 && read[i - 1].holiday.date == d) {
            const std::size_t later = std::max(read[i - 1].line, read[i].line);
            return line_error(Reason::date_twice, later, canonical_text(d));
        }
        const int y = static_cast<int>(d.year());
        // Every year between the first and the last needs a holiday, because covers answers for
        // all of them. With entries in 1999 and then 2001, 2001 > 1999 + 1, so the error names
        // 2000; only the first missing year is reported.
        if (y > year_seen + 1) return line_error(Reason::year_missing, 0, std::to_string(year_seen + 1));
        year_seen = y;
        list.holidays.push_back(std::move(read[i].holiday));
    }
    return list;
}

Sentences sentences(Reason reason) {
    switch (reason) {
        case Reason::no_entries: return {"no holidays listed", "祝日が一つもありません"};
        case Reason::year_missing:
            return {"no holidays listed in a year inside the list's years", "一覧の期間の中に祝日のない年があります"};
        case Reason::undecodable: return {"neither UTF-8 nor Shift_JIS text", "UTF-8でもShift_JISでもありません"};
        case Reason::wrong_header:
            return {"the first line is not the header 国民の祝日・休日月日,国民の祝日・休日名称",
                    "1行目が見出し「国民の祝日・休日月日,国民の祝日・休日名称」ではありません"};
        case Reason::not_two_fields:
            return {"not a date and a name separated by one comma", "日付と名称の二つの欄ではありません"};
        case Reason::not_a_date: return {"not a date", "日付として読めません"};
        case Reason::no_name: return {"a holiday needs a name", "祝日の名称がありません"};
        case Reason::date_twice: return {"a date listed twice", "同じ日付が二度あります"};
        case Reason::invisible_character:
            return {"a control, text-direction or line-separator character in the name",
                    "名称に制御文字・書字方向の制御文字・改行の文字が含まれています"};
        // Reached by the four reasons for a file that could not be read, which have no sentence in
        // this table.
        default: return {};
    }
}

std::string message(MessageLanguage language, const OfficialListError& error, std::string_view file_name) {
    return file_error_message(language, file_name, error, kOfficialHolidayListLimit, sentences(error.reason));
}

}  // namespace

std::variant<OfficialHolidayList, OfficialListError> parse_official_holiday_list(std::string_view bytes) {
    // Published in CP932; a file saved again by the user may be UTF-8.
    const auto decoded = utf8_or_cp932(bytes);
    if (const auto* undecodable = std::get_if<UndecodableLine>(&decoded)) {
        return line_error(Reason::undecodable, undecodable->line);
    }
    // The text lives in decoded, local to this call; parse_text copies the names and details it
    // keeps, so the result may outlive it.
    const JapaneseText& text = std::get<JapaneseText>(decoded);
    return parse_text(text.text, text.from_cp932 ? OfficialHolidayList::Encoding::cp932
                                                 : OfficialHolidayList::Encoding::utf8);
}

std::variant<OfficialHolidayList, OfficialListError> read_official_holiday_list(const std::filesystem::path& path) {
    auto bytes = read_bounded_text_file(path, kOfficialHolidayListLimit);
    if (const auto* problem = std::get_if<TextFileProblem>(&bytes)) {
        // The conversion depends on the first four values of OfficialListReason keeping the order
        // of TextFileFailure; insert new reasons after them.
        return file_read_error<Reason>(*problem);
    }
    return parse_official_holiday_list(std::get<std::string>(bytes));
}

std::string english_message(const OfficialListError& error, std::string_view file_name) {
    return message(MessageLanguage::english, error, file_name);
}

std::string japanese_message(const OfficialListError& error, std::string_view file_name) {
    return message(MessageLanguage::japanese, error, file_name);
}

}  // namespace parubo
