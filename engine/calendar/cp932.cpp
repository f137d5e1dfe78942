/*
 * Turns the bytes of a text into UTF-8, taking them as UTF-8 where they are valid and trying CP932
 * only when they are not. utf8_or_cp932 makes that choice and turns the decoder's byte offset into
 * a line number on failure. The decoder looks characters up in tables where 0 means no character,
 * and writes them out through append_utf8.
 */
#include "calendar/cp932.h"

#include <algorithm>

#include "calendar/bounded_text_file.h"
#include "calendar/cp932_table.h"

namespace parubo {

namespace {

// The row of a lead byte in the double-byte table, or -1 for no lead byte.
int lead_row(unsigned char b) {
    if (b >= 0x81 && b <= 0x9F) return b - 0x81;
    // The second lead range continues after the 31 rows of the first: 0xE0 gives row 31 and 0xFC
    // row 59.
    if (b >= 0xE0 && b <= 0xFC) return b - 0xE0 + (0x9F - 0x81 + 1);
    return -1;
}

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {  // the table holds no character beyond U+FFFF
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::variant<std::string, Cp932Failure> cp932_to_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            continue;
        }
        const int row = lead_row(b);
        std::uint16_t c = 0;
        if (row < 0) {
            c = cp932::kSingleByte[b - 0x80];
        } else if (i + 1 < bytes.size()) {
            const auto trail = static_cast<unsigned char>(bytes[i + 1]);
            if (trail >= cp932::kTrailFirst && trail <= cp932::kTrailLast) {
                c = cp932::kDoubleByte[row][trail - cp932::kTrailFirst];
            }
            // The trail byte is skipped only once a character is found, so a failure reports the
            // offset of the lead byte. A lead byte that ends the input leaves c at 0 and fails the
            // same way.
            if (c != 0) ++i;
        }
        if (c == 0) return Cp932Failure{i};
        append_utf8(out, c);
    }
    return out;
}

std::variant<JapaneseText, UndecodableLine> utf8_or_cp932(std::string_view bytes) {
    const std::string_view unmarked = without_utf8_bom(bytes);
    const std::size_t line_not_utf8 = first_line_not_utf8(unmarked);
    if (line_not_utf8 == 0) return JapaneseText{std::string(unmarked), false};
    // A mark was removed, so the text claims to be UTF-8 and CP932 is not tried.
    if (unmarked.size() != bytes.size()) return UndecodableLine{line_not_utf8};
    auto decoded = cp932_to_utf8(bytes);
    if (const auto* failure = std::get_if<Cp932Failure>(&decoded)) {
        const auto before = bytes.substr(0, failure->offset);
        return UndecodableLine{static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n')) + 1};
    }
    return JapaneseText{std::move(std::get<std::string>(decoded)), true};
}

}  // namespace parubo
