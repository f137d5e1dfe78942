/*
 * Writes only the chosen columns of each payment row, as CSV or JSON Lines. One writer serves both
 * formats: start_row, start_value and end_row supply the punctuation, and text, date and none
 * supply the value, each checking json_ where the formats differ. For each field start_value must
 * come first, then exactly one value, because the separators depend on first_. Rejected dates go
 * through the same loop, so they keep the same columns in the same order.
 */
#include <charconv>

#include "escaping.h"
#include "format_writers.h"

namespace parubo::cli {

// These names serve as both the CSV header cells and the JSON keys, and are written there without
// escaping, so a new one must need none. Projected leaves the switch by break so that the function
// ends in a return.
std::string_view field_name(Field field) {
    switch (field) {
        case Field::Input: return "input";
        case Field::Date: return "date";
        case Field::Weekday: return "weekday";
        case Field::DateText: return "date_text";
        case Field::Payday: return "payday";
        case Field::PaydayWeekday: return "payday_weekday";
        case Field::PaydayText: return "payday_text";
        case Field::Skipped: return "skipped";
        case Field::BusinessDays: return "business_days";
        case Field::CountTo: return "count_to";
        case Field::Error: return "error";
        case Field::Projected: break;
    }
    return "projected";
}

namespace {

// "yyyy/mm/dd" or "yyyy-mm-dd" straight into `out`.
void append_date(std::string& out, Date d, char separator) {
    // Exactly ten characters with no terminating null, hence the append by size below.
    char text[10];
    const int y = static_cast<int>(d.year());
    const auto m = static_cast<unsigned>(d.month());
    const auto day = static_cast<unsigned>(d.day());
    // Each digit is cut out by division, so the year must lie in 0 to 9999. For 2024 the four
    // steps give 2, 20 % 10 = 0, 202 % 10 = 2 and 2024 % 10 = 4.
    text[0] = static_cast<char>('0' + y / 1000);
    text[1] = static_cast<char>('0' + y / 100 % 10);
    text[2] = static_cast<char>('0' + y / 10 % 10);
    text[3] = static_cast<char>('0' + y % 10);
    text[4] = separator;
    text[5] = static_cast<char>('0' + m / 10);
    text[6] = static_cast<char>('0' + m % 10);
    text[7] = separator;
    text[8] = static_cast<char>('0' + day / 10);
    text[9] = static_cast<char>('0' + day % 10);
    out.append(text, sizeof text);
}

void append_number(std::string& out, int n) {
    // The longest int, -2147483648, takes 11 characters, so to_chars always has room and its error
    // code needs no check.
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, end);
}

// --fields: only the values asked, in the order asked. CSV has a header row
// of their names; JSON Lines has those keys on every line. A value a row
// lacks (no payday found, no error, everything but the input and the error
// of a rejected date) is an empty cell in CSV and null in JSON. Each value
// is written as the whole rows write it.
class FieldsWriter final : public OutputWriter {
public:
    // The fields are copied into a vector, so the caller's span need not outlive the constructor;
    // the output buffer is held by reference and must.
    FieldsWriter(std::string& out, bool json, std::span<const Field> fields)
        : OutputWriter(out), json_(json), fields_(fields.begin(), fields.end()) {}

    void begin() override {
        // JSON Lines repeats the keys in each object, so it has no header.
        if (json_) return;
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            if (i > 0) out_ += ',';
            out_ += field_name(fields_[i]);
        }
        out_ += "\r\n";
    }

    void row(const PaymentRow& row) override {
        start_row();
        for (const Field field : fields_) {
            start_value(field);
            switch (field) {
                case Field::Input: text(row.input, true); break;
                case Field::Date: date(row.date, '/'); break;
                case Field::Weekday: text(row.weekday, false); break;
                case Field::DateText: text(row.date_text, false); break;
                case Field::Payday: row.payday ? date(*row.payday, '/') : none(); break;
                // Whether the payday's weekday and text are written hangs on row.payday, not on
                // the strings being empty, so the three payday columns are filled or left out
                // together.
                case Field::PaydayWeekday: row.payday ? text(row.payday_weekday, false) : none(); break;
                case Field::PaydayText: row.payday ? text(row.payday_text, false) : none(); break;
                // The skipped count is written even when no payday was found.
                case Field::Skipped: append_number(out_, row.skipped); break;
                case Field::BusinessDays: row.business_days ? append_number(out_, *row.business_days) : none(); break;
                // This date takes hyphens where the due date and the payday take slashes, for
                // example 2024-05-31 beside 2024/05/31.
                case Field::CountTo: row.count_to ? date(*row.count_to, '-') : none(); break;
                case Field::Error: row.error.empty() ? none() : text(row.error, true); break;
                case Field::Projected: out_ += row.projected ? "true" : "false"; break;
            }
        }
        end_row();
    }

    void row(const HolidayRow&) override {}  // --fields is refused with --list-holidays

    void rejected(std::string_view input, std::string_view message) override {
        start_row();
        for (const Field field : fields_) {
            start_value(field);
            if (field == Field::Input) {
                text(input, true);
            } else if (field == Field::Error) {
                text(message, true);
            } else {
                none();
            }
        }
        end_row();
    }

private:
    void start_row() {
        // Must be reset for each row, or the second row would open with a comma.
        first_ = true;
        if (json_) out_ += '{';
    }
    void start_value(Field field) {
        if (json_) {
            // The separator goes before a value, not after it, so the last one needs no special
            // case. Asking for date and skipped gives {"date": "2024/05/31", "skipped": 0} in JSON
            // and 2024/05/31,0 in CSV.
            out_ += first_ ? "\"" : ", \"";
            out_ += field_name(field);
            out_ += "\": ";
        } else if (!first_) {
            out_ += ',';
        }
        first_ = false;
    }
    void end_row() { out_ += json_ ? "}\n" : "\r\n"; }

    // Typed text and messages are made safe for a spreadsheet, as in the
    // whole rows.
    void text(std::string_view value, bool typed) {
        if (json_) {
            // JSON takes the text as it is, whatever `typed` says; the spreadsheet treatment would
            // change the value a program reads back.
            append_json_string(out_, value);
        } else {
            append_csv_field(out_, typed ? spreadsheet_text(value) : std::string(value));
        }
    }
    void date(Date d, char separator) {
        // A date holds only digits and its separator, so plain quotes are enough and no JSON
        // escaping is needed.
        if (json_) out_ += '"';
        append_date(out_, d, separator);
        if (json_) out_ += '"';
    }
    void none() {
        // In CSV nothing is written: the comma from start_value already marks the empty cell.
        if (json_) out_ += "null";
    }

    bool json_;
    std::vector<Field> fields_;
    bool first_ = true;
};

}  // namespace

std::unique_ptr<OutputWriter> make_fields_writer(OutputFormat format, std::string& out, std::span<const Field> fields) {
    // Any format other than Json gives CSV here, so the caller must not ask for fields with the
    // others.
    return std::make_unique<FieldsWriter>(out, format == OutputFormat::Json, fields);
}

}  // namespace parubo::cli
