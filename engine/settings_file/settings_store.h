#pragma once
// The settings file SE.DAT: one line of eight comma-separated fields ended by
// CR LF. A load gives the settings or the problem; a save writes one record,
// and never over a file that is there but cannot be read unless asked to,
// and then keeps the old file's bytes beside it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "settings_file/settings.h"

namespace parubo {


inline constexpr std::string_view kSettingsFileName = "SE.DAT";

// Why a file could not be created or written: the path and the system's
// words, and the same reason as whole Japanese sentences for the window
// (empty only where the system gave words alone, which are then shown).
struct FileError {
    std::filesystem::path path;
    std::string reason;
    std::string japanese;
    const std::string& shown_reason() const { return japanese.empty() ? reason : japanese; }
};

// Why a load did not take the file's record.
enum class LoadProblem {
    None,             // loaded
    CannotOpen,       // the file exists but cannot be opened (no read permission, ...)
    NotARegularFile,  // a folder, a pipe, a device or the like in the file's place
    ReadError,        // opened, but reading it failed
    Empty,            // 0 bytes
    TooFewFields,     // the first line ends before the eighth field
    CannotCreate,     // missing, and no file could be written in its place
};

struct LoadResult {
    enum class Status {
        Loaded,        // `settings` are the file's
        Failed,        // unreadable, empty or short file: nothing rewritten, try again next time
        CannotCreate,  // no file and none could be written: `settings` last for the run
    };
    Status status = Status::Failed;
    LoadProblem problem = LoadProblem::None;
    std::optional<FileError> error;   // with Failed and CannotCreate: the file and what is wrong with it
    std::optional<Settings> settings;  // absent when Failed
};

// The settings of a new SE.DAT: every day class excluded, Western years
// (1, 2, 4, 8, 1).
Settings default_settings();

// The settings a record gives, or nullopt when the text ends before the
// eighth field.
std::optional<Settings> settings_from_record(std::string_view text);

// The record as written, CR LF included.
std::string settings_record(const Settings& settings);

// Reads the settings file at `path`; creates nothing. Only a regular file is
// read, only its first line counts, and at most 64 KiB of it. A link is
// followed only when it belongs to the user running the program or to the
// owner of the file it points to. Status is Loaded or Failed.
LoadResult read_settings_file(const std::filesystem::path& path);

// Loads SE.DAT from `folder`, creating it with the defaults when missing.
// When it is missing and cannot be created, `in_memory` lasts for the run,
// its empty values taking the defaults.
LoadResult load_settings(const std::filesystem::path& folder, const Settings& in_memory);

// The sentence the user is shown for a load problem, in Japanese; empty for
// LoadProblem::None.
std::string_view load_problem_text(LoadProblem problem);

// What a save does with an SE.DAT that is there but cannot be read.
enum class UnreadableFile {
    Keep,     // leave it and refuse the save
    Replace,  // move it aside under a new name of the program's own, then save
};

struct SaveResult {
    enum class Status {
        Saved,
        SavedNotFlushed,  // the new record is in place, but the folder could not be flushed
        Unreadable,       // refused: SE.DAT is there but cannot be read (`unreadable` says why)
        SpareCutShort,    // refused: field 8 was read only in part and would be cut
        SpareTooLong,     // refused: the record would be longer than a load reads
        Failed,           // nothing written; SE.DAT is as it was
    };
    Status status = Status::Failed;
    std::optional<FileError> error;  // every status but Saved: the file and the reason
    LoadProblem unreadable = LoadProblem::None;
    std::optional<std::filesystem::path> old_file_kept;  // after Replace: where the old SE.DAT now is
    bool unreadable_is_folder = false;  // with `unreadable` or `old_file_kept`: what stood at SE.DAT was a folder
    bool saved() const { return status == Status::Saved || status == Status::SavedNotFlushed; }
};

// The sentence the user is shown for a save that did not go as asked, in
// Japanese; empty for Saved.
std::string_view save_status_text(SaveResult::Status status);

// Replaces SE.DAT in `folder` with one record of `settings`. Writes a
// temporary file beside it and renames it over, so a failure never leaves a
// half-written file.
SaveResult save_settings(const Settings& settings, const std::filesystem::path& folder,
                         UnreadableFile unreadable = UnreadableFile::Keep);

}  // namespace parubo
