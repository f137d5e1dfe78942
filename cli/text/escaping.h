#pragma once
// Text as each output needs it: escaped for a JSON string, a CSV field, an
// iCalendar TEXT value and content line, and for a terminal that shows a
// message quoting what was typed.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace parubo::cli {

// Appends `text` as a quoted JSON string. Quotes, backslashes and control
// characters are escaped; a byte that is not part of a well-formed UTF-8
// sequence becomes U+FFFD, so the result is valid JSON whatever was typed.
void append_json_string(std::string& out, std::string_view text);

// CSV (RFC 4180): fields separated by commas, records ended by CRLF.
// Appends one field, in double quotes (inner quotes doubled) when it holds a
// comma, a double quote, a CR or an LF, as it is otherwise.
void append_csv_field(std::string& out, std::string_view text);

// Appends the fields as one record and its CRLF.
void append_csv_record(std::string& out, std::initializer_list<std::string_view> fields);

// Text that came from outside (a typed date) as a spreadsheet should show
// it, for a CSV field: a text starting with =, +, -, @, TAB or CR, which a
// spreadsheet would take for a formula, gets a leading apostrophe, and every
// byte that is not well-formed UTF-8 and every character that shows nothing
// of its own (a control character, a bidirectional or other format
// character) becomes U+FFFD, so the file is valid UTF-8 and reads as it shows.
std::string spreadsheet_text(std::string_view text);

// iCalendar (RFC 5545): the longest line, in octets without its CRLF, that a
// content line may have.
inline constexpr std::size_t kIcsLineOctets = 75;

// Appends `text` as an iCalendar TEXT value: backslash, semicolon and comma
// get a backslash before them, a line break (LF, CR or CRLF) becomes "\n", and
// other control characters, which TEXT may not hold, are left out.
void append_ics_text(std::string& out, std::string_view text);

// Appends one content line, folded so that no line is longer than
// kIcsLineOctets: each continuation starts with a space, and a fold never
// falls inside a UTF-8 character. Ends with CRLF.
void append_ics_line(std::string& out, std::string_view line);

// A typed line as an error message quotes it: short, on one line, with every
// byte that could upset a terminal shown as an escape.
// The first kEchoedBytes bytes of `text` or less (never half a character),
// with C0 control characters, DEL, backslashes and bytes that are not
// well-formed UTF-8 written as \xNN (backslash as \\), and C1 controls and
// bidirectional and other format characters, which could reorder or hide
// what a terminal shows, as \uNNNN. When the line was longer than
// what is shown, "…" and its length in bytes follow; `full_size` is that
// length (text may already be a cut prefix of the line).
std::string echo_text(std::string_view text, std::size_t full_size);

// A message as a whole, on one line, its characters escaped as echo_text
// does, but nothing cut and backslashes kept as they are (a Windows path
// reads as itself).
std::string visible_text(std::string_view text);

}  // namespace parubo::cli
