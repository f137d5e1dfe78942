/*
 * Writes a list of holidays as text, JSON Lines, CSV or an iCalendar file. make_holiday_writer
 * picks the class for the format, and each row is appended to the shared buffer as it comes. CSV
 * needs begin() for its header, and iCalendar needs begin() and end() to open and close the
 * calendar around the events; text and JSON lines stand alone.
 */
#include "holiday_writers.h"

#include "escaping.h"
#include "ics_event.h"

namespace parubo::cli {
namespace {

// "<date> <weekday> <name>", a line a day.
class TextWriter final : public HolidayWriter {
public:
    using HolidayWriter::HolidayWriter;
    void row(const HolidayRow& row) override {
        out_ += row.date_text;
        out_ += ' ';
        out_ += row.weekday;
        out_ += ' ';
        out_ += row.name;
        out_ += '\n';
    }
};

// One object a line, with no enclosing array, so a listing without rows gives empty output.
// Strings go through append_json_string, while the keys are fixed text.
class JsonWriter final : public HolidayWriter {
public:
    using HolidayWriter::HolidayWriter;
    void row(const HolidayRow& row) override {
        out_ += "{\"date\": ";
        append_json_string(out_, canonical_text(row.date));
        out_ += ", \"weekday\": ";
        append_json_string(out_, row.weekday);
        out_ += ", \"date_text\": ";
        append_json_string(out_, row.date_text);
        out_ += ", \"name\": ";
        append_json_string(out_, row.name);
        out_ += ", \"kind\": ";
        append_json_string(out_, row.kind);
        out_ += "}\n";
    }
};

// The header in begin() and the cells in row() are matched by position only, so a column must be
// added to both at the same place.
class CsvWriter final : public HolidayWriter {
public:
    using HolidayWriter::HolidayWriter;
    void begin() override { append_csv_record(out_, {"date", "weekday", "date_text", "name", "kind"}); }
    void row(const HolidayRow& row) override {
        append_csv_record(out_, {canonical_text(row.date), row.weekday, row.date_text, row.name, row.kind});
    }
};

// One all-day event a day; a listing has at most one row a day, so the date
// and the calendar make the UID.
class IcsWriter final : public HolidayWriter {
public:
    IcsWriter(std::string& out, const RunNames& names) : HolidayWriter(out), names_(names) {}
    void begin() override { append_ics_calendar_begin(out_); }
    void row(const HolidayRow& row) override {
        // For 3 May 2024 this gives "20240503-holiday-", the calendar's name and "@parubo".
        // Nothing in it depends on the time of the run, so listing the same day again gives the
        // same UID.
        const std::string uid = ics_date(row.date) + "-holiday-" + std::string(names_.calendar) + "@parubo";
        append_ics_event(out_, {uid, row.date, row.name, {}});
    }
    void end() override { append_ics_calendar_end(out_); }

private:
    RunNames names_;
};

}  // namespace

std::unique_ptr<HolidayWriter> make_holiday_writer(OutputFormat format, std::string& out, const RunNames& names) {
    switch (format) {
        case OutputFormat::Json: return std::make_unique<JsonWriter>(out);
        case OutputFormat::Csv: return std::make_unique<CsvWriter>(out);
        case OutputFormat::Ics: return std::make_unique<IcsWriter>(out, names);
        case OutputFormat::Text: break;
    }
    // Text is handled after the switch, so the function returns a writer on every path.
    return std::make_unique<TextWriter>(out);
}

}  // namespace parubo::cli
