#include "ics_text.h"

namespace parubo::cli {
namespace {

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
        std::size_t cut = room;
        while (cut > 0 && is_continuation_byte(line[cut])) --cut;
        // A run of continuation bytes longer than a line is no UTF-8; cut it
        // where it must be cut rather than loop for ever.
        if (cut == 0) cut = room;
        out.append(line.substr(0, cut));
        out += "\r\n ";
        line.remove_prefix(cut);
        room = kIcsLineOctets - 1;
    }
    out.append(line);
    out += "\r\n";
}

}  // namespace parubo::cli
