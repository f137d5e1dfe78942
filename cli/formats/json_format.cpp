#include "escaping.h"
#include "format_writers.h"

namespace parubo::cli {
namespace {

// Appends `, "key": ` and the value as a JSON string.
void append_member(std::string& out, std::string_view key, std::string_view value) {
    out += ", \"";
    out += key;
    out += "\": ";
    append_json_string(out, value);
}

// Appends `, "projected": true` or false.
void append_projected(std::string& out, bool projected) {
    out += ", \"projected\": ";
    out += projected ? "true" : "false";
}

// JSON Lines: one object per due date or holiday; a rejected date as
// {"input", "error"}.
class JsonWriter final : public OutputWriter {
public:
    using OutputWriter::OutputWriter;
    void row(const PaymentRow& row) override {
        out_ += "{\"input\": ";
        append_json_string(out_, row.input);
        append_member(out_, "date", canonical_text(row.date));
        append_member(out_, "weekday", row.weekday);
        append_member(out_, "date_text", row.date_text);
        append_member(out_, "payday", payday_canonical(row));
        append_member(out_, "payday_weekday", row.payday_weekday);
        append_member(out_, "payday_text", row.payday_text);
        out_ += ", \"skipped\": ";
        out_ += number_text(row.skipped);
        out_ += ", \"reasons\": [";
        bool first = true;
        for (const auto& reason : row.reasons) {
            if (!first) out_ += ", ";
            first = false;
            append_json_string(out_, reason);
        }
        out_ += "]";
        append_projected(out_, row.projected);
        out_ += "}\n";
    }
    void row(const HolidayRow& row) override {
        out_ += "{\"date\": ";
        append_json_string(out_, canonical_text(row.date));
        append_member(out_, "weekday", row.weekday);
        append_member(out_, "date_text", row.date_text);
        append_member(out_, "name", row.name);
        append_member(out_, "kind", row.kind);
        append_projected(out_, row.projected);
        out_ += "}\n";
    }
    void rejected(std::string_view input, std::string_view message) override {
        out_ += "{\"input\": ";
        append_json_string(out_, input);
        append_member(out_, "error", message);
        out_ += "}\n";
    }
};

}  // namespace

std::unique_ptr<OutputWriter> make_json_writer(std::string& out) { return std::make_unique<JsonWriter>(out); }

}  // namespace parubo::cli
