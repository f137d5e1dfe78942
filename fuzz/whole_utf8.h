#pragma once
// Whether a text read by a target is whole UTF-8, decoded character by
// character rather than by the readers' own line check.
#include <string_view>

#include "dates/utf8.h"

inline bool whole_utf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const parubo::Utf8Character c = parubo::decode_utf8(text, pos);
        if (!c.valid) return false;
        pos += c.length;
    }
    return true;
}
