/*
 * Turns text into the form each output accepts, mostly by appending to a string the caller owns,
 * so a document grows piece by piece with no shared state. UTF-8 is decoded one character at a
 * time, and bytes that fail to decode are replaced in JSON and spreadsheet text. Spreadsheet text
 * returns a new string, which still needs CSV quoting afterwards. iCalendar values are escaped
 * before their line is folded, because folding counts the octets it is given. Terminal text is
 * handed on to functions of the outer namespace.
 */
#include "escaping.h"

#include <string>

#include "dates/utf8.h"

namespace parubo::cli {
namespace {

// A byte as two hex digits after `prefix` ("\\u00" in JSON, "\\x" for a
// terminal).
void append_hex(std::string& out, std::string_view prefix, unsigned char c) {
    // The unsigned parameter keeps both indexes within 0 to 15; 0x1B gives "1" and then "b".
    constexpr char kHex[] = "0123456789abcdef";
    out += prefix;
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
}

void append_control(std::string& out, unsigned char c) {
    switch (c) {
        case '\b': out += "\\b"; return;
        case '\f': out += "\\f"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        default: append_hex(out, "\\u00", c);
    }
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

}  // namespace

// JSON

void append_json_string(std::string& out, std::string_view text) {
    out += '"';
    // Bytes that go out unchanged are copied a run at a time.
    std::size_t run_start = 0;
    std::size_t i = 0;
    // Captures by reference, so each call copies from the current run_start up to, but not
    // including, the current i.
    auto flush_run = [&] { out.append(text.substr(run_start, i - run_start)); };
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            if (const Utf8Character character = decode_utf8(text, i); character.valid) {
                i += character.length;
                continue;
            }
            flush_run();
            out += kReplacement;
        } else if (c == '"' || c == '\\') {
            flush_run();
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            flush_run();
            append_control(out, c);
        } else {
            ++i;
            continue;
        }
        // Steps over the one byte just replaced or escaped and starts the next run behind it. For
        // a"b the run "a" goes out at i = 1, then the escaped quote, and the last flush writes
        // "b".
        run_start = ++i;
    }
    flush_run();
    out += '"';
}

// CSV

void append_csv_field(std::string& out, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void append_csv_record(std::string& out, std::initializer_list<std::string_view> fields) {
    bool first = true;
    for (std::string_view field : fields) {
        if (!first) out += ',';
        first = false;
        append_csv_field(out, field);
    }
    out += "\r\n";
}

std::string spreadsheet_text(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 1);
    // Tests the first byte as typed, before the loop below can replace it.
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos) out += '\'';
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Character character = decode_utf8(text, i);
        if (character.valid && !is_invisible_character(character.code_point)) {
            out.append(text.substr(i, character.length));
        } else {
            out += kReplacement;
        }
        i += character.length;
    }
    return out;
}

// iCalendar

namespace {

// Continuation bytes have the bit pattern 10xxxxxx; a fold before one would split a character.
bool is_continuation_byte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

void append_ics_text(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
            case '\\':
            case ';':
            case ',':
                out += '\\';
                out += c;
                break;
            case '\r':
                // Skips the LF of a CRLF, so that the pair gives one "\n" and not two.
                if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
                out += "\\n";
                break;
            case '\n': out += "\\n"; break;
            default:
                // HTAB is the one control character TEXT allows.
                if ((static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) || c == '\t') out += c;
        }
    }
}

void append_ics_line(std::string& out, std::string_view line) {
    std::size_t room = kIcsLineOctets;  // the first line has no leading space
    while (line.size() > room) {
        // line[cut] is the first octet of the next line, and in range since the line is longer
        // than room. If a three-byte character starts at octet 74, cut moves from 75 to 74 and the
        // character goes over whole.
        std::size_t cut = room;
        while (cut > 0 && is_continuation_byte(line[cut])) --cut;
        // A run of continuation bytes longer than a line is no UTF-8; cut it
        // where it must be cut rather than loop for ever.
        if (cut == 0) cut = room;
        out.append(line.substr(0, cut));
        out += "\r\n ";
        line.remove_prefix(cut);
        // The leading space counts towards the limit: 160 ASCII octets are split into 75, 74 and
        // 11.
        room = kIcsLineOctets - 1;
    }
    out.append(line);
    out += "\r\n";
}

// Terminal

std::string echo_text(std::string_view text, std::size_t full_size) { return echoed_text(text, full_size); }

// The qualifier matters: an unqualified call would find this function again and never return.
std::string visible_text(std::string_view text) { return parubo::visible_text(text); }

}  // namespace parubo::cli
