#pragma once
// Writing iCalendar (RFC 5545) content lines: TEXT values escaped, long lines
// folded, every line ended by CRLF.
#include <string>
#include <string_view>

namespace parubo::cli {

// The longest line, in octets without its CRLF, that a content line may have.
inline constexpr std::size_t kIcsLineOctets = 75;

// Appends `text` as an iCalendar TEXT value: backslash, semicolon and comma
// get a backslash before them, a line break (LF, CR or CRLF) becomes "\n", and
// other control characters, which TEXT may not hold, are left out.
void append_ics_text(std::string& out, std::string_view text);

// Appends one content line, folded so that no line is longer than
// kIcsLineOctets: each continuation starts with a space, and a fold never
// falls inside a UTF-8 character. Ends with CRLF.
void append_ics_line(std::string& out, std::string_view line);

}  // namespace parubo::cli
