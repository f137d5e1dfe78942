#include "payment_writers.h"

#include <charconv>

#include "escaping.h"
#include "ics_event.h"

namespace parubo::cli {
namespace {

constexpr std::string_view kIndent = "　";  // U+3000, lines the reasons up under the dates

std::string number_text(int n) {
    char digits[16];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, n);
    return std::string(digits, end);
}

std::string payday_canonical(const PaymentRow& row) { return row.payday ? canonical_text(*row.payday) : std::string(); }

// Appends `, "key": ` before a value.
void append_key(std::string& out, std::string_view key) {
    out += ", \"";
    out += key;
    out += "\": ";
}

// Blocks separated by an empty line.
class TextWriter final : public PaymentWriter {
public:
    using PaymentWriter::PaymentWriter;
    void row(const PaymentRow& row) override {
        if (written_) out_ += '\n';
        written_ = true;
        append_payment_block(out_, row);
    }

private:
    bool written_ = false;
};

// JSON Lines: one object per date, a rejected date as {"input", "error"}.
class JsonWriter final : public PaymentWriter {
public:
    using PaymentWriter::PaymentWriter;
    void row(const PaymentRow& row) override {
        out_ += "{\"input\": ";
        append_json_string(out_, row.input);
        append_key(out_, "date");
        append_json_string(out_, canonical_text(row.date));
        append_key(out_, "weekday");
        append_json_string(out_, row.weekday);
        append_key(out_, "date_text");
        append_json_string(out_, row.date_text);
        append_key(out_, "payday");
        append_json_string(out_, payday_canonical(row));
        append_key(out_, "payday_weekday");
        append_json_string(out_, row.payday_weekday);
        append_key(out_, "payday_text");
        append_json_string(out_, row.payday_text);
        append_key(out_, "skipped");
        out_ += number_text(row.skipped);
        append_key(out_, "reasons");
        out_ += '[';
        bool first = true;
        for (const auto& reason : row.reasons) {
            if (!first) out_ += ", ";
            first = false;
            append_json_string(out_, reason);
        }
        out_ += "]}\n";
    }
    void rejected(std::string_view input, std::string_view message) override {
        out_ += "{\"input\": ";
        append_json_string(out_, input);
        append_key(out_, "error");
        append_json_string(out_, message);
        out_ += "}\n";
    }
};

// The JSON keys as columns, the reasons in one field a line each, and an
// error column that only rejected dates fill.
class CsvWriter final : public PaymentWriter {
public:
    using PaymentWriter::PaymentWriter;
    void begin() override {
        append_csv_record(out_, {"input", "date", "weekday", "date_text", "payday", "payday_weekday", "payday_text",
                                 "skipped", "reasons", "error"});
    }
    void row(const PaymentRow& row) override {
        std::string reasons;
        for (const auto& reason : row.reasons) {
            if (reason.empty()) continue;
            if (!reasons.empty()) reasons += '\n';
            reasons += reason;
        }
        append_csv_record(out_, {row.input,
                                 canonical_text(row.date),
                                 row.weekday,
                                 row.date_text,
                                 payday_canonical(row),
                                 row.payday_weekday,
                                 row.payday_text,
                                 number_text(row.skipped),
                                 reasons,
                                 {}});
    }
    void rejected(std::string_view input, std::string_view message) override {
        append_csv_record(out_, {input, {}, {}, {}, {}, {}, {}, {}, {}, message});
    }
};

// One all-day event on each payment day. The UID names the due date, the
// payday, the calendar and the roll direction, so a later run gives the same
// event the same UID and a calendar program updates it instead of adding it
// twice.
class IcsWriter final : public PaymentWriter {
public:
    IcsWriter(std::string& out, const RunNames& names) : PaymentWriter(out), names_(names) {}
    void begin() override { append_ics_calendar_begin(out_); }
    void row(const PaymentRow& row) override {
        if (!row.payday) return;  // no business day found: nothing to put in a calendar
        const std::string uid = ics_date(row.date) + "-" + ics_date(*row.payday) + "-" + std::string(names_.calendar) +
                                "-" + std::string(names_.roll) + "@parubo";
        std::string summary = "支払日（期日 ";
        summary += row.date_text;
        summary += "）";
        std::string description;
        append_payment_block(description, row);
        if (!description.empty() && description.back() == '\n') description.pop_back();
        append_ics_event(out_, {uid, *row.payday, summary, description});
    }
    void end() override { append_ics_calendar_end(out_); }

private:
    RunNames names_;
};

}  // namespace

void append_payment_block(std::string& out, const PaymentRow& row) {
    out += "年月日：";
    out += row.date_text;
    out += ' ';
    out += row.weekday;
    out += "\nパルボ：";
    out += row.payday_text;
    out += ' ';
    out += row.payday_weekday;
    out += '\n';
    for (const auto& reason : row.reasons) {
        if (reason.empty()) continue;
        out += kIndent;
        out += reason;
        out += '\n';
    }
}

std::unique_ptr<PaymentWriter> make_payment_writer(OutputFormat format, std::string& out, const RunNames& names) {
    switch (format) {
        case OutputFormat::Json: return std::make_unique<JsonWriter>(out);
        case OutputFormat::Csv: return std::make_unique<CsvWriter>(out);
        case OutputFormat::Ics: return std::make_unique<IcsWriter>(out, names);
        case OutputFormat::Text: break;
    }
    return std::make_unique<TextWriter>(out);
}

}  // namespace parubo::cli
