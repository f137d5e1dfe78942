#include "typed_dates/clerk_dates.h"

#include <string>

#include "typed_dates/typed_date.h"
#include "dates/utf8.h"

namespace parubo {

namespace {

using namespace std::literals;

// The text as code points with full-width ASCII (U+FF01-U+FF5E) made plain
// and the spaces around it (ASCII or full-width) dropped; nullopt when it
// is not UTF-8.
std::optional<std::u32string> normalized(std::string_view text) {
    std::u32string out;
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Character c = decode_utf8(text, pos);
        if (!c.valid) return std::nullopt;
        pos += c.length;
        char32_t cp = c.code_point;
        if (cp >= 0xFF01 && cp <= 0xFF5E) cp -= 0xFEE0;
        if (cp == 0x3000) cp = U' ';
        out += cp;
    }
    const auto first = out.find_first_not_of(U' ');
    if (first == std::u32string::npos) return std::u32string{};
    return out.substr(first, out.find_last_not_of(U' ') - first + 1);
}

bool is_digit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Reads what the text holds at `pos`, step by step; every step fails once
// one has.
class Scanner {
public:
    explicit Scanner(const std::u32string& text) : text_(text) {}

    // A number of min_digits..max_digits digits, as two digits (zero-padded)
    // or four.
    bool number(std::size_t min_digits, std::size_t max_digits, std::string& out) {
        std::size_t n = 0;
        while (ok_ && pos_ + n < text_.size() && is_digit(text_[pos_ + n]) && n < max_digits) ++n;
        if (!ok_ || n < min_digits || (pos_ + n < text_.size() && is_digit(text_[pos_ + n]))) return ok_ = false;
        const std::size_t width = max_digits == 4 ? 4 : 2;
        out.append(width - n, '0');
        for (std::size_t i = 0; i < n; ++i) out += static_cast<char>(text_[pos_ + i]);
        pos_ += n;
        return true;
    }
    bool literal(std::u32string_view s) {
        if (!ok_ || text_.compare(pos_, s.size(), s) != 0) return ok_ = false;
        pos_ += s.size();
        return true;
    }
    // One of the characters of `set`, which is returned; 0 when none.
    char32_t one_of(std::u32string_view set) {
        if (!ok_ || pos_ >= text_.size() || set.find(text_[pos_]) == std::u32string_view::npos) {
            ok_ = false;
            return 0;
        }
        return text_[pos_++];
    }
    bool at_end() const { return ok_ && pos_ == text_.size(); }

private:
    const std::u32string& text_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

// yyyy/m/d, yyyy-m-d, yyyy.m.d, yyyy年m月d日 as "yyyymmdd".
std::optional<std::string> western_compact(const std::u32string& text) {
    for (const std::u32string_view marks : {U"//"sv, U"--"sv, U".."sv, U"年月"sv}) {
        std::string out;
        Scanner s(text);
        s.number(4, 4, out);
        s.literal(marks.substr(0, 1));
        s.number(1, 2, out);
        s.literal(marks.substr(1, 1));
        s.number(1, 2, out);
        if (marks == U"年月"sv) s.literal(U"日");
        if (s.at_end()) return out;
    }
    return std::nullopt;
}

// R8.5.3 (or with / or -), 令和8年5月3日, 令和元年5月1日 as "R080503".
std::optional<std::string> era_compact(const std::u32string& text) {
    {
        std::string out;
        Scanner s(text);
        const char32_t letter = s.one_of(U"RHSrhs");
        out += static_cast<char>(letter);
        s.number(1, 2, out);
        const char32_t mark = s.one_of(U"./-");
        s.number(1, 2, out);
        s.literal(std::u32string(1, mark));
        s.number(1, 2, out);
        if (s.at_end()) return out;
    }
    constexpr struct {
        std::u32string_view name;
        char letter;
    } kEras[] = {{U"令和", 'R'}, {U"平成", 'H'}, {U"昭和", 'S'}};
    for (const auto& era : kEras) {
        if (!text.starts_with(era.name)) continue;
        std::string out(1, era.letter);
        const std::u32string rest = text.substr(era.name.size());
        Scanner s(rest);
        if (rest.starts_with(U"元")) {
            s.literal(U"元");
            out += "01";
        } else {
            s.number(1, 2, out);
        }
        s.literal(U"年");
        s.number(1, 2, out);
        s.literal(U"月");
        s.number(1, 2, out);
        s.literal(U"日");
        if (s.at_end()) return out;
    }
    return std::nullopt;
}

// The window's own forms: eight digits, or R/H/S and six digits.
bool is_compact_form(const std::u32string& text) {
    const bool era = text.size() == 7 && std::u32string_view(U"RHSrhs").find(text[0]) != std::u32string_view::npos;
    if (text.size() != 8 && !era) return false;
    for (std::size_t i = era ? 1 : 0; i < text.size(); ++i) {
        if (!is_digit(text[i])) return false;
    }
    return true;
}

// The window's judgement of a compact text, as Enter in a fresh entry box.
ClerkDate judged_by_the_window(const std::string& compact) {
    const TypedDate typed = read_typed_date(compact);
    return ClerkDate{typed.date, typed.date ? std::string_view{} : typed.message};
}

}  // namespace

std::optional<ClerkDate> read_clerk_date(std::string_view text) {
    const auto plain = normalized(text);
    if (!plain) return std::nullopt;
    if (is_compact_form(*plain)) {
        if (plain->size() == text.size()) return std::nullopt;  // already the window's own text
        return judged_by_the_window(std::string(plain->begin(), plain->end()));
    }
    if (const auto compact = western_compact(*plain)) return judged_by_the_window(*compact);
    if (const auto compact = era_compact(*plain)) return judged_by_the_window(*compact);
    return std::nullopt;
}

}  // namespace parubo
