// parubo for JavaScript. The module runs parubo-cli's own code over strings:
// the command line's options go in as arguments, the user's closed days and
// the official holiday list as files of the module's memory file system, and
// JSON Lines come out, so every answer is the command line's answer.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "calendar/closed_days_file.h"
#include "calendar/official_holiday_list.h"
#include "cli_app.h"

namespace {

using emscripten::val;

// The names the files have in the module's memory file system; the messages
// about a file name them.
constexpr const char* kClosedFile = "closed.txt";
constexpr const char* kHolidaysFile = "syukujitsu.csv";

void put_file(const char* name, const std::string& bytes) {
    std::ofstream file(name, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A copy of `text` as a Uint8Array.
val bytes_of(const std::string& text) {
    return val(emscripten::typed_memory_view(text.size(), reinterpret_cast<const unsigned char*>(text.data())))
        .call<val>("slice");
}

// Runs parubo-cli with `args`, after writing the two files (the JavaScript
// side names them in the arguments only when the user gave them). Standard
// input is empty: the dates are always arguments.
val run_cli(val args, const std::string& closed, const std::string& holidays_csv) {
    put_file(kClosedFile, closed);
    put_file(kHolidaysFile, holidays_csv);
    const auto arguments = emscripten::vecFromJSArray<std::string>(args);
    std::istringstream in;
    std::ostringstream out, err;
    const int status = parubo::cli::run_cli(arguments, in, out, err);
    val result = val::object();
    result.set("status", status);
    // Bytes, not strings: a decoder in JavaScript would drop the byte-order
    // mark that --bom puts before a CSV file.
    result.set("out", bytes_of(out.str()));
    result.set("err", bytes_of(err.str()));
    return result;
}

// The message for the first line of a closed-days text that cannot be read,
// in Japanese or English, or "" when every line can.
std::string closed_days_message(const std::string& text, const std::string& name, bool japanese) {
    const auto read = parubo::parse_closed_days(text);
    const auto* error = std::get_if<parubo::ClosedDaysError>(&read);
    if (!error) return {};
    return japanese ? parubo::japanese_message(*error, name) : parubo::english_message(*error, name);
}

// The same for an official holiday list's bytes.
std::string holidays_csv_message(const std::string& bytes, const std::string& name, bool japanese) {
    const auto read = parubo::parse_official_holiday_list(bytes);
    const auto* error = std::get_if<parubo::OfficialListError>(&read);
    if (!error) return {};
    return japanese ? parubo::japanese_message(*error, name) : parubo::english_message(*error, name);
}

}  // namespace

EMSCRIPTEN_BINDINGS(parubo) {
    emscripten::function("runCli", &run_cli);
    emscripten::function("closedDaysMessage", &closed_days_message);
    emscripten::function("holidaysCsvMessage", &holidays_csv_message);
    emscripten::constant("closedFileName", std::string(kClosedFile));
    emscripten::constant("holidaysFileName", std::string(kHolidaysFile));
}
