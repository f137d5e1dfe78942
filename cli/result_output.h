#pragma once
// The text parubo-cli prints for one resolved date, in Japanese blocks or as
// JSON lines. Each function appends to a buffer the caller writes out.
#include <string>
#include <string_view>

#include "module1.h"
#include "resolution.h"

namespace parubo::cli {

// What a resolved date shows: m holds the current date and the results of
// the resolution that produced `labels`; `weekday` is the date's weekday.
struct ResolvedDate {
    const Module1& m;
    std::string_view weekday;
    const ResultLabels& labels;
};

// The date as the date label shows it for every entry but the first after
// the window's activation: Reiwa text with era display, else HYOJIFMT.
std::string current_date_text(const Module1& m);

// 年月日：date and weekday, パルボ：payment day and weekday, then one indented
// line per reason. No blank line before or after.
void append_human_block(std::string& out, const ResolvedDate& resolved);

// One JSON object and a newline; `input` is the text as typed.
void append_json_result(std::string& out, std::string_view input, const ResolvedDate& resolved);
void append_json_error(std::string& out, std::string_view input, std::string_view message);

}  // namespace parubo::cli
