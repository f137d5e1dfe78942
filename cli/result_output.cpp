/*
 * Turns a resolved or rejected date into text at the end of the caller's buffer, as a Japanese
 * block or as a single JSON line. Dates and the skipped count are read from the Module1 state,
 * while payday wording and reasons come from the labels. The JSON is assembled by hand in a fixed
 * key order, with string values passed through append_json_string.
 */
#include "result_output.h"

#include <charconv>

#include "calendar_date.h"
#include "json_text.h"

namespace parubo::cli {
namespace {

constexpr std::string_view kIndent = "　";  // U+3000, lines the reasons up under the dates

void append_number(std::string& out, int n) {
    // Sixteen characters are enough for a 32-bit int: the longest, -2147483648, takes 11, so ec
    // needs no check.
    char digits[16];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, n);
    out.append(digits, end);
}

// With no payday the result is empty, which keeps the JSON key present with an empty string.
std::string payday_text(const Module1& m) { return m.KAKUTEIBI ? canonical_text(*m.KAKUTEIBI) : std::string(); }

// Appends `, "key": ` before a value.
void append_key(std::string& out, std::string_view key) {
    // The comma comes first, so an earlier member must already be written; callers put "input" in
    // with the opening brace.
    out += ", \"";
    out += key;
    out += "\": ";
}

}  // namespace

std::string current_date_text(const Module1& m) {
    return m.NENGAPPI ? result_date_text(m, *m.NENGAPPI) : std::string();
}

void append_human_block(std::string& out, const ResolvedDate& resolved) {
    out += "年月日：";
    out += current_date_text(resolved.m);
    out += ' ';
    out += resolved.weekday;
    out += "\nパルボ：";
    out += resolved.labels.label3;
    out += ' ';
    out += resolved.labels.label4;
    out += '\n';
    for (const auto& reason : resolved.labels.reasons) {
        // An empty reason would print as a bare indent, so it is dropped here; the JSON array
        // keeps it as an empty string.
        if (reason.empty()) continue;
        out += kIndent;
        out += reason;
        out += '\n';
    }
}

void append_json_result(std::string& out, std::string_view input, const ResolvedDate& resolved) {
    const Module1& m = resolved.m;
    out += "{\"input\": ";
    append_json_string(out, input);
    append_key(out, "date");
    append_json_string(out, m.NENGAPPI ? canonical_text(*m.NENGAPPI) : std::string());
    append_key(out, "weekday");
    append_json_string(out, resolved.weekday);
    append_key(out, "date_text");
    append_json_string(out, current_date_text(m));
    append_key(out, "payday");
    append_json_string(out, payday_text(m));
    append_key(out, "payday_weekday");
    append_json_string(out, resolved.labels.label4);
    append_key(out, "payday_text");
    append_json_string(out, resolved.labels.label3);
    append_key(out, "skipped");
    append_number(out, m.ZURENISSU);
    append_key(out, "reasons");
    out += '[';
    bool first = true;
    for (const auto& reason : resolved.labels.reasons) {
        if (!first) out += ", ";
        first = false;
        append_json_string(out, reason);
    }
    out += "]}\n";
}

void append_json_error(std::string& out, std::string_view input, std::string_view message) {
    out += "{\"input\": ";
    append_json_string(out, input);
    append_key(out, "error");
    append_json_string(out, message);
    out += "}\n";
}

}  // namespace parubo::cli
