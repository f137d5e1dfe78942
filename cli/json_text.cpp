/*
 * Writes text as a quoted JSON string in one pass over its bytes. Stretches that need no change
 * are copied whole, and the pass stops only for a byte that has to be escaped or replaced.
 */
#include "json_text.h"

#include "dates/utf8.h"

namespace parubo::cli {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

void append_control(std::string& out, unsigned char c) {
    constexpr char kHex[] = "0123456789abcdef";
    switch (c) {
        case '\b': out += "\\b"; return;
        case '\f': out += "\\f"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        default:
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
    }
}

}  // namespace

void append_json_string(std::string& out, std::string_view text) {
    out += '"';
    // Bytes that go out unchanged are copied a run at a time.
    std::size_t run_start = 0;
    std::size_t i = 0;
    auto flush_run = [&] { out.append(text.substr(run_start, i - run_start)); };
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            if (const Utf8Character character = decode_utf8(text, i); character.valid) {
                i += character.length;
                continue;
            }
            flush_run();
            // One replacement per bad byte; decoding tries again at the very next byte.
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
        // Steps past the byte just replaced. For a"b, the run "a" is flushed, the escaped quote is
        // written, and the next run starts at index 2.
        run_start = ++i;
    }
    flush_run();
    out += '"';
}

}  // namespace parubo::cli
