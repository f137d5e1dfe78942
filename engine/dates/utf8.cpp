/*
 * Decodes UTF-8 and turns text into a form fit for messages. decode_utf8 is the base: the loops
 * here advance by the length it returns, which is at least 1 even for a malformed byte, so they
 * reach the end on any input. append_visible_text does the escaping, and echoed_text, echoed_path
 * and visible_text differ only in the limit, the backslash handling and the mark for a cut.
 */
#include "dates/utf8.h"

namespace parubo {

Utf8Character decode_utf8(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) return Utf8Character{lead, 1, true};

    // The lead byte gives the length; the allowed range of the second byte
    // excludes overlong forms (E0, F0), surrogates (ED) and values above
    // U+10FFFF (F4). C0, C1 and F5..FF start nothing.
    std::size_t length = 0;
    char32_t value = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return Utf8Character{};
    }
    // `pos` is below text.size(), so the subtraction cannot wrap. A sequence cut short is refused
    // before its missing bytes are read.
    if (text.size() - pos < length) return Utf8Character{};
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char c = byte(pos + k);
        if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) return Utf8Character{};
        // Each continuation byte adds six bits: E3 81 82 goes 0x3, 0xC1, 0x3042.
        value = (value << 6) | (c & 0x3F);
    }
    return Utf8Character{value, length, true};
}

bool is_invisible_character(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
    if (c == 0x00AD || c == 0x061C || c == 0x180E || c == 0xFEFF) return true;
    return (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) ||
           (c >= 0xFFF9 && c <= 0xFFFB) || (c >= 0xE0000 && c <= 0xE007F);
}

bool has_invisible_character(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Character c = decode_utf8(text, pos);
        // Tab counts as invisible in is_invisible_character, so it is let through here.
        if (!c.valid || (c.code_point != '\t' && is_invisible_character(c.code_point))) return true;
        pos += c.length;
    }
    return false;
}

namespace {

void append_hex_byte(std::string& out, unsigned char c) {
    constexpr char kHex[] = "0123456789abcdef";
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
}

// A character as \uNNNN, or \UNNNNNNNN above U+FFFF.
void append_code_point(std::string& out, char32_t c) {
    const bool wide = c > 0xFFFF;
    out += wide ? "\\U" : "\\u";
    for (int shift = wide ? 24 : 8; shift >= 0; shift -= 8) append_hex_byte(out, static_cast<unsigned char>(c >> shift));
}

}  // namespace

std::size_t append_visible_text(std::string& out, std::string_view text, std::size_t most_bytes,
                                bool escape_backslash) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        const Utf8Character character = decode_utf8(text, i);
        const std::size_t length = character.length;
        // The limit counts bytes of `text`, not of `out`, where escapes may take more room.
        // Stopping before the append keeps a character whole.
        if (i + length > most_bytes) break;
        // Covers the single-byte controls too, so the next branch needs to look only at longer
        // characters. A malformed byte has length 1, and `c` is that byte.
        if (!character.valid || c < 0x20 || c == 0x7F) {
            out += "\\x";
            append_hex_byte(out, c);
        } else if (character.length > 1 && is_invisible_character(character.code_point)) {
            append_code_point(out, character.code_point);
        } else if (c == '\\' && escape_backslash) {
            // Doubling keeps a typed \x0a apart from the escape for a real line feed.
            out += "\\\\";
        } else {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    return i;
}

std::string echoed_text(std::string_view text, std::size_t full_size) {
    std::string out;
    const std::size_t shown = append_visible_text(out, text, kEchoedBytes, true);
    // `full_size` may exceed text.size() when the caller has already cut the text. With 22
    // three-byte characters (66 bytes), 21 fit into 64, so 63 are shown and "… (66 bytes)"
    // follows.
    if (shown < full_size) out += "… (" + std::to_string(full_size) + " bytes)";
    return out;
}

std::string echoed_path(std::string_view path) {
    std::string out;
    if (append_visible_text(out, path, kEchoedPathBytes, false) < path.size()) out += "…";
    return out;
}

std::string visible_text(std::string_view text) {
    std::string out;
    // A limit equal to the text's own size never stops the loop early.
    append_visible_text(out, text, text.size(), false);
    return out;
}

std::size_t utf8_character_count(std::string_view text) {
    std::size_t count = 0;
    // C3 28 counts as two: the lead byte lacks its continuation, then "(" decodes alone.
    for (std::size_t pos = 0; pos < text.size(); ++count) pos += decode_utf8(text, pos).length;
    return count;
}

}  // namespace parubo
