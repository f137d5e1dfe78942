#include "settings_file/settings_store.h"

#include <array>
#include <chrono>
#include <cmath>
#include <limits>
#include <system_error>

#include "files/private_file.h"

namespace parubo {

namespace fs = std::filesystem;

// The read of SE.DAT that also tells which file was opened.
LoadResult read_settings_file(const fs::path& path, std::optional<os::FileIdentity>* opened);

namespace {

constexpr int kFieldCount = 8;
// Only the first line counts; a longer one is cut here, so a huge file with no
// line break is never read whole.
constexpr std::size_t kLongestLine = 64 * 1024;
// A line is read up to the limit; a field that runs into the cut is only
// the start of what the file holds.
// Fields 1 to 5 of a new file, and of a field that holds no number.
constexpr std::array<int, 5> kDefaults{kSaturdayBit, kSundayBit, kHolidayBit, kNewYearBit, kWesternYears};

// Fields 1 to 5 in the order of the file.
constexpr std::array<SettingValue Settings::*, 5> kNumberFields{&Settings::DOYOU, &Settings::NICHIYOU,
                                                                 &Settings::SHUKUJITSU, &Settings::SHOGATSU,
                                                                 &Settings::NENHYOJI};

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
    const std::string_view kept = field.text;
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

// The first line of `bytes`, without its line break and without a UTF-8
// byte-order mark.
std::string_view first_line(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    return bytes.substr(0, bytes.find_first_of("\r\n"));
}

// Reads the fields of a record in order into `settings`; returns how many of
// the eight fields the text holds. `cut` says the text is the start of a
// longer line.
int read_fields(Settings& settings, std::string_view text, bool cut) {
    std::size_t pos = 0;
    for (int index = 0; index < kFieldCount; ++index) {
        const auto field = next_field(text, pos, index == 0);
        if (!field) return index;
        if (index < 5) {
            const auto i = static_cast<std::size_t>(index);
            settings.*kNumberFields[i] = setting_value(*field, kDefaults[i]);
        } else if (index == 6) {
            settings.YOBI1 = spare_value(*field);
        } else if (index == 7) {
            settings.YOBI2 = spare_value(*field);
            // No comma after it: field 8 reaches the end of what was read.
            settings.spare_cut_short = cut && pos > text.size();
        }
    }
    return kFieldCount;
}

LoadResult failed_load(LoadProblem problem, const fs::path& path, std::string reason, std::string japanese) {
    return LoadResult{LoadResult::Status::Failed, problem, FileError{path, std::move(reason), std::move(japanese)},
                      std::nullopt};
}

// The Japanese reason of a failure, or the system's words where it has none.
const std::string& japanese_or_system(const os::FileFailure& failure) {
    return failure.japanese.empty() ? failure.reason : failure.japanese;
}

// A save writes its record to a new file of its own, named "SE.DAT.",
// twelve random letters and digits, and ".parubo-save", and renames it over
// SE.DAT. Only names of exactly this form are ever removed by the program.
constexpr std::string_view kTemporarySuffix = ".parubo-save";
constexpr std::size_t kTemporaryRandomLetters = 12;

std::string temporary_prefix() { return std::string(kSettingsFileName) + "."; }

bool is_own_temporary_name(std::string_view name) {
    const std::string prefix = temporary_prefix();
    if (name.size() != prefix.size() + kTemporaryRandomLetters + kTemporarySuffix.size()) return false;
    if (!name.starts_with(prefix) || !name.ends_with(kTemporarySuffix)) return false;
    const std::string_view letters = name.substr(prefix.size(), kTemporaryRandomLetters);
    return letters.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789") == std::string_view::npos;
}

// A save killed part way leaves its temporary file behind; the next save
// removes those. A running save (this or another copy of the program) holds
// its file locked from its creation to its rename (on Windows: open without
// sharing), and a locked file is never removed, whatever the clocks say.
// The age is a second guard, for file systems without working locks: a
// save takes milliseconds, so a day is far beyond any clock error that
// could make a file being written look old; a file dated in the future is
// left alone too.
constexpr auto kAbandonedTemporaryAge = std::chrono::hours(24);

void remove_abandoned_temporaries(const fs::path& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!is_own_temporary_name(it->path().filename().string())) continue;
        os::remove_if_abandoned(it->path(), kAbandonedTemporaryAge);
    }
}

// The new file keeps the old one's permission bits and group; a first file
// gets what the user's file mode mask gives any new file. Taken before an
// unreadable old file is moved aside, so that its replacement keeps them too.
struct KeptAccess {
    std::optional<unsigned> bits;
    std::optional<unsigned> group;
};

KeptAccess access_of(const fs::path& path) { return KeptAccess{os::permission_bits(path), os::group_of(path)}; }

// The record written to a new temporary file, renamed over SE.DAT. Returns
// nullopt on success; `could_not_create` tells that the folder took no new
// file, the one case for a save in place. A failure of kind FolderNotFlushed
// comes after the rename: the new record is in place.
std::optional<os::FileFailure> replace_by_new_file(const fs::path& folder, const fs::path& path,
                                                   const std::string& record, const KeptAccess& access,
                                                   bool& could_not_create) {
    const unsigned bits = access.bits.value_or(os::default_permission_bits());
    const auto& group = access.group;
    os::FileFailure failure{};
    fs::path temporary;
    auto file = os::create_exclusive(folder, temporary_prefix(), kTemporarySuffix, temporary, failure);
    could_not_create = !file;
    if (!file) return failure;
    auto problem = file->write_all(record);
    // The group before the bits: a change of owner may clear set-id bits.
    if (!problem && group) problem = file->set_group(*group);
    if (!problem) problem = file->set_permissions(bits);
    if (!problem) problem = file->flush_to_disk();
    if (!problem) problem = os::rename_over(*file, temporary, path);
    if (problem && problem->kind != os::FileFailure::Kind::FolderNotFlushed) {
        file->close();
        std::error_code ec;
        // Still ours unless the rename went through: a failed rename leaves
        // the name where it was.
        if (fs::exists(fs::symlink_status(temporary, ec))) os::remove_own_file(temporary);
    }
    return problem;
}

// Rewrites SE.DAT where it is, for a folder that takes no new file: only a
// regular file of this user's, never a link. The new record is written over
// the start of the old one and only then is the file cut to its length, so
// it never holds less than the new record's line; killed before the cut,
// the old record's tail follows the new line, which a load ignores.
std::optional<os::FileFailure> rewrite_in_place(const fs::path& path, const std::string& record) {
    os::FileFailure failure{};
    auto file = os::open_own_regular_file(path, failure);
    if (!file) return failure;
    auto problem = file->write_all(record);
    if (!problem) problem = file->flush_to_disk();
    if (!problem) problem = file->cut_to(record.size());
    if (!problem) problem = file->flush_to_disk();
    if (!problem) problem = file->close();
    return problem;
}

// An old SE.DAT that is replaced is renamed to "SE.DAT.", twelve random
// letters and digits, and ".parubo-old": a name first created empty by the
// program itself, only when it was new, so nothing of the user's is written
// over.
constexpr std::string_view kOldFileSuffix = ".parubo-old";

SaveResult save_failure(SaveResult::Status status, const fs::path& path, std::string reason, std::string japanese) {
    SaveResult result;
    result.status = status;
    result.error = FileError{path, std::move(reason), std::move(japanese)};
    return result;
}

SaveResult save_failure(SaveResult::Status status, const fs::path& path, const os::FileFailure& failure) {
    return save_failure(status, path, failure.reason, failure.japanese);
}

// Writes the record: by a new file renamed over SE.DAT, or, in a folder
// that takes no new file, over the old record in place.
SaveResult write_record(const fs::path& folder, const fs::path& path, const std::string& record,
                        const KeptAccess& access) {
    bool could_not_create = false;
    const auto failure = replace_by_new_file(folder, path, record, access, could_not_create);
    if (!failure || failure->kind == os::FileFailure::Kind::FolderNotFlushed) {
        remove_abandoned_temporaries(folder);
        if (failure) return save_failure(SaveResult::Status::SavedNotFlushed, folder, *failure);
        return SaveResult{SaveResult::Status::Saved, std::nullopt, LoadProblem::None, std::nullopt};
    }
    if (!could_not_create) return save_failure(SaveResult::Status::Failed, path, *failure);

    // The folder takes no new file; an existing SE.DAT may still be
    // rewritten in place, as the only way to save at all.
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec))) return save_failure(SaveResult::Status::Failed, path, *failure);
    const auto in_place = rewrite_in_place(path, record);
    if (!in_place) return SaveResult{SaveResult::Status::Saved, std::nullopt, LoadProblem::None, std::nullopt};
    // Each reason stands whole in its own sentence: the in-place reason may
    // be a refusal ("is a folder") or the system's words for an error.
    const bool refused = in_place->kind == os::FileFailure::Kind::NotARegularFile;
    return save_failure(SaveResult::Status::Failed, path,
                        "No new file can be created in the folder (" + failure->reason + "). " +
                            (refused ? "The file is not rewritten in place (" : "The file cannot be rewritten in place (") +
                            in_place->reason + ").",
                        "フォルダーに新しいファイルを作れません。理由：" + japanese_or_system(*failure) + "\n" +
                            (refused ? "元のファイルをその場で書き換えることもしません。理由："
                                     : "元のファイルをその場で書き換えることもできません。理由：") +
                            japanese_or_system(*in_place));
}

}  // namespace

Settings default_settings() {
    Settings settings;
    for (std::size_t i = 0; i < kNumberFields.size(); ++i) settings.*kNumberFields[i] = kDefaults[i];
    return settings;
}

std::string settings_record(const Settings& settings) {
    std::string out;
    for (const auto field : kNumberFields) {
        append_setting(out, settings.*field);
        out += ',';
    }
    out += ',';  // field 6, always empty
    append_spare(out, settings.YOBI1);
    out += ',';
    append_spare(out, settings.YOBI2);
    out += "\r\n";
    return out;
}

std::optional<Settings> settings_from_record(std::string_view text) {
    Settings settings;
    if (read_fields(settings, text, false) < kFieldCount) return std::nullopt;
    return settings;
}

LoadResult read_settings_file(const fs::path& path) { return read_settings_file(path, nullptr); }

LoadResult read_settings_file(const fs::path& path, std::optional<os::FileIdentity>* opened) {
    std::string bytes;
    if (const auto failure = os::read_file_start(path, kLongestLine, bytes, opened)) {
        const LoadProblem problem = failure->kind == os::FileFailure::Kind::NotARegularFile
                                        ? LoadProblem::NotARegularFile
                                    : failure->kind == os::FileFailure::Kind::ReadError ? LoadProblem::ReadError
                                                                                        : LoadProblem::CannotOpen;
        return failed_load(problem, path, failure->reason, japanese_or_system(*failure));
    }
    if (bytes.empty()) return failed_load(LoadProblem::Empty, path, "0 bytes", "大きさが0バイトです。");
    const std::string_view line = first_line(bytes);
    // The read stopped at its limit inside the first line.
    const bool cut = bytes.size() == kLongestLine && line.size() + (line.data() - bytes.data()) == bytes.size();
    Settings settings;
    const int fields = read_fields(settings, line, cut);
    if (fields < kFieldCount) {
        return failed_load(LoadProblem::TooFewFields, path,
                           "the first line holds " + std::to_string(fields) + " of 8 fields",
                           "1行目にある項目は8個のうち" + std::to_string(fields) + "個だけです。");
    }
    return LoadResult{LoadResult::Status::Loaded, LoadProblem::None, std::nullopt, settings};
}

LoadResult load_settings(const fs::path& folder, const Settings& in_memory) {
    const fs::path path = folder / kSettingsFileName;
    std::error_code ec;
    if (fs::symlink_status(path, ec).type() == fs::file_type::not_found) {
        const SaveResult saved = save_settings(default_settings(), folder);
        if (!saved.saved()) {
            // Go on without a file rather than try again forever. Values
            // already in memory (a choice made in the settings dialog whose
            // save failed) stay for the rest of the run; only empty ones,
            // as at the first start, take the defaults.
            Settings kept = in_memory;
            const Settings defaults = default_settings();
            for (const auto field : kNumberFields) {
                if (!(kept.*field).has_value()) kept.*field = defaults.*field;
            }
            return LoadResult{LoadResult::Status::CannotCreate, LoadProblem::CannotCreate, saved.error, kept};
        }
    }
    return read_settings_file(path);
}

std::string_view load_problem_text(LoadProblem problem) {
    switch (problem) {
        case LoadProblem::None: return {};
        case LoadProblem::CannotOpen: return "設定ファイルを開けないため、読み込めません。";
        case LoadProblem::NotARegularFile:
            return "設定ファイルの場所にあるのが通常のファイルではないため、読み込めません。";
        case LoadProblem::ReadError: return "設定ファイルの読み込み中にエラーが起きました。";
        case LoadProblem::Empty: return "設定ファイルが空です。";
        case LoadProblem::TooFewFields: return "設定ファイルの1行目の項目が8個に足りません。";
        case LoadProblem::CannotCreate: return "設定ファイルを作成できないため、設定はこの実行中だけ有効です。";
    }
    return {};
}

std::string_view save_status_text(SaveResult::Status status) {
    switch (status) {
        case SaveResult::Status::Saved: return {};
        case SaveResult::Status::SavedNotFlushed:
            return "設定は保存しましたが、ディスクへの書き込みを確定できませんでした。"
                   "停電などがあると、前の設定に戻ることがあります。";
        case SaveResult::Status::Unreadable: return "設定ファイルを読み込めないため、上書きせずに残します。";
        case SaveResult::Status::SpareCutShort:
            return "設定ファイルの8番目の項目が長すぎて一部しか読めないため、保存すると失われます。"
                   "保存しませんでした。";
        case SaveResult::Status::SpareTooLong:
            return "設定ファイルの7番目と8番目の項目が長すぎるため、保存しませんでした。";
        case SaveResult::Status::Failed: return "設定ファイルに保存できません。";
    }
    return {};
}

SaveResult save_settings(const Settings& settings, const fs::path& folder, UnreadableFile unreadable) {
    const fs::path path = folder / kSettingsFileName;
    if (settings.spare_cut_short)
        return save_failure(SaveResult::Status::SpareCutShort, path, "field 8 was read only up to the 64 KiB limit",
                            "8番目の項目は、読み込める64 KiBまでしか読めませんでした。");
    const std::string record = settings_record(settings);
    // A record a load would read only in part is not written: it would come
    // back different.
    if (record.size() > kLongestLine) {
        return save_failure(SaveResult::Status::SpareTooLong, path,
                            "the record would be " + std::to_string(record.size()) + " bytes, more than the " +
                                std::to_string(kLongestLine) + " a load reads",
                            "書き込む行は" + std::to_string(record.size()) + "バイトになり、読み込める" +
                                std::to_string(kLongestLine) + "バイトを超えます。");
    }
    // A file that is there but cannot be read holds the user's settings in
    // a form the program does not take; writing over it would replace them
    // by values the user may never have seen.
    std::optional<fs::path> kept;
    bool kept_folder = false;
    std::error_code ec;
    // What is at the name before it is read: the access a new file keeps,
    // and which file a replace may move aside.
    const auto seen = os::identity_of(path);
    KeptAccess access = access_of(path);
    if (const auto type = fs::symlink_status(path, ec).type(); type != fs::file_type::not_found) {
        std::optional<os::FileIdentity> opened;
        const LoadResult readable = read_settings_file(path, &opened);
        if (readable.status != LoadResult::Status::Loaded) {
            if (unreadable == UnreadableFile::Keep) {
                SaveResult refused = save_failure(SaveResult::Status::Unreadable, path,
                                                  readable.error ? readable.error->reason : std::string(),
                                                  readable.error ? readable.error->japanese : std::string());
                refused.unreadable = readable.problem;
                refused.unreadable_is_folder = type == fs::file_type::directory;
                return refused;
            }
            // Only the very file that was read is moved aside: a regular
            // file opened must be the one at the name before the read (a
            // link is moved as the link it is).
            const auto replaced = [&](const os::FileFailure& failure) {
                return save_failure(SaveResult::Status::Failed, path,
                                    "the old file could not be kept under another name: " + failure.reason,
                                    "読み込めなかった元のファイルを別の名前で残せないため、置き換えませんでした。理由：" +
                                        japanese_or_system(failure));
            };
            if (type == fs::file_type::regular && opened && opened != seen) {
                return replaced(os::FileFailure{os::FileFailure::Kind::CannotOpen,
                                                "was replaced by another save while it was read",
                                                "読み込む間に、ほかのウィンドウなどの保存で置き換えられました。"});
            }
            fs::path aside;
            if (const auto failure =
                    os::move_aside(path, folder, temporary_prefix(), kOldFileSuffix, aside, seen)) {
                return replaced(*failure);
            }
            kept = aside;
            kept_folder = type == fs::file_type::directory;
        }
    }
    // Past the file-size limit a write fails instead of ending the program.
    const os::FileSizeSignalIgnored file_size_signal_ignored;
    SaveResult result = write_record(folder, path, record, access);
    result.old_file_kept = kept;
    result.unreadable_is_folder = kept_folder;
    return result;
}

}  // namespace parubo
