/*
 * Copies text with its control bytes and undecodable bytes turned into \xHH escapes. Both public
 * functions run the same loop: echo_text stops it at kEchoedBytes and doubles backslashes, so a
 * typed "\x0a" reads differently from an escaped newline, while visible_text takes the whole text
 * and leaves backslashes single.
 */
#include "echo_text.h"

#include "dates/utf8.h"

namespace parubo::cli {

namespace {

// Appends `text` to `out` as described for echo_text, up to `most_bytes` of
// it; returns how many bytes of `text` were shown.
std::size_t append_visible(std::string& out, std::string_view text, std::size_t most_bytes, bool escape_backslash) {
    constexpr char kHex[] = "0123456789abcdef";
    std::size_t i = 0;
    auto append_escape = [&](unsigned char c) {
        out += "\\x";
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
    };
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        const Utf8Character character = decode_utf8(text, i);
        std::size_t length = character.length;
        // The limit counts bytes of the input, not of the output, where one escaped byte takes
        // four characters. A character that would cross it is left out whole: with one byte left,
        // a three-byte character ends the loop.
        if (i + length > most_bytes) break;
        if (!character.valid) {
            append_escape(c);
        } else if (c < 0x20 || c == 0x7F) {
            append_escape(c);
        } else if (c == '\\' && escape_backslash) {
            out += "\\\\";
        } else {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    return i;
}

}  // namespace

std::string echo_text(std::string_view text, std::size_t full_size) {
    std::string out;
    const std::size_t i = append_visible(out, text, kEchoedBytes, true);
    // The count shown is compared with full_size, not text.size(), so the note also appears when
    // the caller passes only the start of a longer text.
    if (i < full_size) out += "… (" + std::to_string(full_size) + " bytes)";
    return out;
}

std::string visible_text(std::string_view text) {
    std::string out;
    append_visible(out, text, text.size(), false);
    return out;
}

}  // namespace parubo::cli
