#include "settings_store.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <system_error>

#include "file_sync.h"

namespace parubo {

namespace fs = std::filesystem;

namespace {

constexpr int kFieldCount = 8;
// Only the first line counts; a longer one is cut here, so a huge file with no
// line break is never read whole.
constexpr std::size_t kLongestLine = 64 * 1024;
// Fields 7 and 8 are kept up to this many bytes. A save adds quotes around a
// text, so without a limit a record read from a cut line would be written
// longer than the line limit and come back cut again, different. With it,
// every record the program writes is read back whole.
constexpr std::size_t kLongestSpare = kLongestLine / 2 - 64;
constexpr std::array<int, 5> kDefaults{kSaturdayBit, kSundayBit, kHolidayBit, kNewYearBit, kWesternYears};

struct Field {
    std::string_view text;
    bool quoted = false;
};

// Reads the field at text[pos], leaving pos after its comma (or at the end).
// Returns nullopt when the text has no further field.
std::optional<Field> next_field(std::string_view text, std::size_t& pos, bool first) {
    if (pos > text.size() || (pos == text.size() && first && text.empty())) return std::nullopt;
    std::size_t start = text.find_first_not_of(" \t", pos);
    if (start == std::string_view::npos) start = text.size();
    Field field;
    std::size_t comma;
    if (start < text.size() && text[start] == '"') {
        const std::size_t close = text.find('"', start + 1);
        const std::size_t end = close == std::string_view::npos ? text.size() : close;
        field = Field{text.substr(start + 1, end - start - 1), true};
        comma = text.find(',', end);
    } else {
        comma = text.find(',', start);
        std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        while (end > start && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
        field = Field{text.substr(start, end - start), false};
    }
    pos = comma == std::string_view::npos ? text.size() + 1 : comma + 1;
    return field;
}

// A decimal number: optional sign, digits, optional fraction. Rounded half to
// even, as a whole number; nullopt for anything else.
std::optional<double> decimal_value(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    double value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) value = value * 10 + (text[i] - '0');
    if (i < text.size() && text[i] == '.') {
        double scale = 0.1;
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits, scale /= 10) {
            value += (text[i] - '0') * scale;
        }
    }
    if (digits == 0 || i != text.size()) return std::nullopt;
    return text[0] == '-' ? -value : value;
}

// Fields 1 to 5. A hand-edited text, or a number a 16-bit setting cannot
// hold, gives the field's default; a fraction is rounded to a whole number.
SettingValue setting_value(const Field& field, int default_value) {
    if (field.text.empty() && !field.quoted) return std::nullopt;
    const auto value = decimal_value(field.text);
    if (!value) return default_value;
    const double rounded = std::nearbyint(*value);  // default rounding: half to even
    if (rounded < std::numeric_limits<std::int16_t>::min() || rounded > std::numeric_limits<std::int16_t>::max()) {
        return default_value;
    }
    return static_cast<int>(rounded);
}

// Fields 7 and 8, kept only to be written back.
SpareValue spare_value(const Field& field) {
    const std::string_view kept = field.text.substr(0, kLongestSpare);
    if (field.quoted) return std::string(kept);
    if (kept.empty()) return std::monostate{};
    if (decimal_value(kept)) return SpareNumber{std::string(kept)};
    std::string text;
    for (char c : kept) {
        if (c != '"') text += c;
    }
    return text;
}

void append_setting(std::string& out, const SettingValue& value) {
    if (value) out += std::to_string(*value);
}

void append_spare(std::string& out, const SpareValue& value) {
    if (const auto* number = std::get_if<SpareNumber>(&value)) out += number->digits;
    if (const auto* text = std::get_if<std::string>(&value)) {
        out += '"';
        out += *text;
        out += '"';
    }
}

void set_pattern_from_display(Module1& m) {
    const int display = value_of(m.NENHYOJI);
    if (display == kWesternYears) m.HYOJIFMT = DisplayPattern::Kanji;
    if (display == kEraYears) m.HYOJIFMT = DisplayPattern::Era;
}

std::string errno_reason(int error) { return std::error_code(error, std::generic_category()).message(); }

// The first line of the file, without its line break and without a UTF-8
// byte-order mark. nullopt when the file cannot be read.
// Read with C stdio, as the save writes: an ifstream would initialise the
// C++ locale machinery: a quarter of a megabyte of the start-up memory.
std::optional<std::string> read_first_line(const fs::path& path) {
    std::FILE* file = std::fopen(path.string().c_str(), "rb");
    if (!file) return std::nullopt;
    std::string bytes(kLongestLine, '\0');
    const std::size_t count = std::fread(bytes.data(), 1, bytes.size(), file);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    bytes.resize(count);
    if (bytes.empty()) return std::nullopt;  // an empty file fails the load
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
    const std::size_t end = bytes.find_first_of("\r\n");
    if (end != std::string::npos) bytes.resize(end);
    return bytes;
}

// Writes `content` to the start of the file at `path`: a new file with "wb",
// an existing one left untruncated with "r+b" (see KAKIKOMI).
bool write_file(const fs::path& path, const std::string& content, std::optional<FileError>& error,
                const char* mode = "wb") {
    std::FILE* file = std::fopen(path.string().c_str(), mode);
    if (!file) {
        error = FileError{path, errno_reason(errno)};
        return false;
    }
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    const int write_error = errno;
    const bool synced = written && flush_to_disk(file);
    const int sync_error = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !synced || !closed) {
        error = FileError{path, errno_reason(!written ? write_error : !synced ? sync_error : errno)};
        return false;
    }
    return true;
}

std::string temporary_prefix() { return std::string(kSettingsFileName) + ".tmp"; }

std::string temporary_name() {
    std::random_device random;
    return temporary_prefix() + std::to_string(random() % 1000000);
}

// A save cut short by a crash leaves its temporary file behind. One that has
// not been written to for this long belongs to no save still running (a
// save takes milliseconds), so the next save removes it.
constexpr auto kStaleTemporaryAge = std::chrono::minutes(10);

void remove_stale_temporaries(const fs::path& folder) {
    const std::string prefix = temporary_prefix();
    const auto now = fs::file_time_type::clock::now();
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code entry_ec;
        if (!it->path().filename().string().starts_with(prefix) || !it->is_regular_file(entry_ec)) continue;
        const auto written = it->last_write_time(entry_ec);
        if (!entry_ec && now - written > kStaleTemporaryAge) fs::remove(it->path(), entry_ec);
    }
}

}  // namespace

std::string settings_record(const Module1& m) {
    std::string out;
    append_setting(out, m.DOYOU);
    out += ',';
    append_setting(out, m.NICHIYOU);
    out += ',';
    append_setting(out, m.SHUKUJITSU);
    out += ',';
    append_setting(out, m.SHOGATSU);
    out += ',';
    append_setting(out, m.NENHYOJI);
    out += ",,";
    append_spare(out, m.YOBI1);
    out += ',';
    append_spare(out, m.YOBI2);
    out += "\r\n";
    return out;
}

bool read_settings_record(Module1& m, std::string_view text) {
    SettingValue* const settings[] = {&m.DOYOU, &m.NICHIYOU, &m.SHUKUJITSU, &m.SHOGATSU, &m.NENHYOJI};
    std::size_t pos = 0;
    for (int index = 0; index < kFieldCount; ++index) {
        const auto field = next_field(text, pos, index == 0);
        if (!field) return false;
        if (index < 5) {
            *settings[index] = setting_value(*field, kDefaults[index]);
        } else if (index == 6) {
            m.YOBI1 = spare_value(*field);
        } else if (index == 7) {
            m.YOBI2 = spare_value(*field);
        }
    }
    return true;
}

LoadResult YOMIKOMI(Module1& m, const fs::path& folder) {
    const fs::path path = folder / kSettingsFileName;
    std::error_code ec;
    if (fs::symlink_status(path, ec).type() == fs::file_type::not_found) {
        m.DOYOU = kSaturdayBit;
        m.NICHIYOU = kSundayBit;
        m.SHUKUJITSU = kHolidayBit;
        m.SHOGATSU = kNewYearBit;
        m.NENHYOJI = kWesternYears;
        if (auto error = KAKIKOMI(m, folder)) {
            // Go on with the defaults in memory rather than try again forever.
            set_pattern_from_display(m);
            return LoadResult{LoadResult::Status::CannotCreate, std::move(error)};
        }
    }
    if (!fs::is_regular_file(path, ec)) return LoadResult{LoadResult::Status::Failed, std::nullopt};
    const auto line = read_first_line(path);
    if (!line || !read_settings_record(m, *line)) return LoadResult{LoadResult::Status::Failed, std::nullopt};
    set_pattern_from_display(m);
    return LoadResult{LoadResult::Status::Loaded, std::nullopt};
}

std::optional<FileError> KAKIKOMI(const Module1& m, const fs::path& folder) {
    const fs::path path = folder / kSettingsFileName;
    const std::string record = settings_record(m);
    std::optional<FileError> error;

    const fs::path temporary = folder / temporary_name();
    if (write_file(temporary, record, error)) {
        std::error_code ec;
        fs::rename(temporary, path, ec);
        if (!ec) {
            remove_stale_temporaries(folder);
            return std::nullopt;
        }
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return FileError{path, ec.message()};
    }
    std::error_code ignored;
    fs::remove(temporary, ignored);

    // A folder that takes no new file may still hold a writable SE.DAT:
    // then the file is rewritten in place, as the only way to save at all.
    // The file is overwritten from its start and only then cut to length, so
    // it is never empty: until the cut, the new record's line is followed by
    // the rest of the old one, which a load ignores.
    if (fs::is_regular_file(path, ignored)) {
        std::optional<FileError> in_place_error;
        if (write_file(path, record, in_place_error, "r+b")) {
            fs::resize_file(path, record.size(), ignored);
            if (!ignored) return std::nullopt;
        }
    }
    return FileError{path, error ? error->reason : std::string("cannot be written")};
}

}  // namespace parubo
