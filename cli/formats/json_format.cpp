/*
 * Writes payment and holiday rows as JSON Lines, appending one complete object per call, so no
 * begin() or end() is needed. Each object opens with its first key written by hand; the later ones
 * come from helpers that start with a comma. When skipped days are asked for, append_skipped_days
 * adds their keys, and the row's error, before row() closes the object.
 */
#include "escaping.h"
#include "calendar/result_texts.h"
#include "format_writers.h"

namespace parubo::cli {
namespace {

// Appends `, "key": ` and the value as a JSON string.
void append_member(std::string& out, std::string_view key, std::string_view value) {
    // The leading comma means that a member must already stand in the object. The key is not
    // escaped, so it has to be plain text.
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
    JsonWriter(std::string& out, bool skipped_days) : OutputWriter(out), skipped_days_(skipped_days) {}
    void row(const PaymentRow& row) override {
        out_ += "{\"input\": ";
        append_json_string(out_, row.input);
        append_member(out_, "date", canonical_text(row.date));
        append_member(out_, "weekday", row.weekday);
        append_member(out_, "date_text", row.date_text);
        // With no payday found this is an empty string, not null, so the key is still there for
        // readers.
        append_member(out_, "payday", payday_canonical(row));
        append_member(out_, "payday_weekday", row.payday_weekday);
        append_member(out_, "payday_text", row.payday_text);
        out_ += ", \"skipped\": ";
        out_ += number_text(row.skipped);
        out_ += ", \"reasons\": [";
        bool first = true;
        for (const auto& reason : row.reasons) {
            // The comma goes before each reason but the first, so a row without reasons gives
            // "reasons": [].
            if (!first) out_ += ", ";
            first = false;
            append_json_string(out_, reason);
        }
        out_ += ']';
        append_projected(out_, row.projected);
        if (skipped_days_) append_skipped_days(row);
        // Without the skipped days' values, an unanswered date still says why.
        if (!skipped_days_ && !row.error.empty()) append_member(out_, "error", row.error);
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

private:
    // The keys after "reasons": skipped_days, the count's keys, an error.
    void append_skipped_days(const PaymentRow& row) {
        out_ += ", \"skipped_days\": [";
        bool first = true;
        for (const DayStatus& day : row.skipped_days) {
            out_ += first ? "{\"date\": " : ", {\"date\": ";
            first = false;
            append_json_string(out_, iso_text(day.date));
            append_member(out_, "kind", day_kind_key(day.kind));
            append_member(out_, "name", day_name(day));
            // Only a substitute day carries this key; readers must expect it to be absent for the
            // other kinds.
            if (day.kind == DayKind::substitute) append_member(out_, "substitute_for", day.replaces);
            out_ += '}';
        }
        out_ += ']';
        // business_days stands for the whole count: when it is set, count_to and closed_by_kind
        // are dereferenced without a check, so whoever fills the row must set all three together.
        // Without a count its keys are left out.
        if (row.business_days) {
            append_member(out_, "count_to", iso_text(*row.count_to));
            out_ += ", \"business_days\": " + number_text(*row.business_days);
            out_ += ", \"closed_by_kind\": {";
            // The index is the DayKind value, and 0 is left out. An array of size 4 gives the
            // kinds 1, 2 and 3, including those whose count is zero, so the set of keys is the
            // same on each counted row. A new DayKind needs its slot in the array and a key in
            // day_kind_key.
            for (std::size_t k = 1; k < row.closed_by_kind->size(); ++k) {
                if (k > 1) out_ += ", ";
                append_json_string(out_, day_kind_key(static_cast<DayKind>(k)));
                out_ += ": " + number_text((*row.closed_by_kind)[k]);
            }
            out_ += '}';
        }
        // Comes after the count, and is left out when empty, so the presence of "error" alone
        // tells that something went wrong.
        if (!row.error.empty()) append_member(out_, "error", row.error);
    }

    bool skipped_days_;
};

}  // namespace

std::unique_ptr<OutputWriter> make_json_writer(std::string& out, bool skipped_days) {
    return std::make_unique<JsonWriter>(out, skipped_days);
}

}  // namespace parubo::cli
