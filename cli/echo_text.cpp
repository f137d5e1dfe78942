#include "echo_text.h"

#include "json_text.h"

namespace parubo::cli {

std::string echo_text(std::string_view text, std::size_t full_size) {
    constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    std::size_t i = 0;
    auto append_escape = [&](unsigned char c) {
        out += "\\x";
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
    };
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        if (c >= 0x80) length = utf8_sequence_length(text, i);
        if (i + (length == 0 ? 1 : length) > kEchoedBytes) break;
        if (length == 0) {
            append_escape(c);
            length = 1;
        } else if (c < 0x20 || c == 0x7F) {
            append_escape(c);
        } else if (c == '\\') {
            out += "\\\\";
        } else {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    if (i < full_size) out += "… (" + std::to_string(full_size) + " bytes)";
    return out;
}

}  // namespace parubo::cli
