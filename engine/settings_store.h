#pragma once
// The settings file SE.DAT: one line of eight comma-separated fields ended by
// CR LF. Loading fills Module1; saving writes one record from it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "window/module1.h"

namespace parubo {

inline constexpr std::string_view kSettingsFileName = "SE.DAT";

// Why a file could not be created or written: the path and the system's words.
struct FileError {
    std::filesystem::path path;
    std::string reason;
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
        Loaded,        // values read; HYOJIFMT set
        Failed,        // unreadable, empty or short file: nothing rewritten, try again next time
        CannotCreate,  // no file and none could be written: defaults in memory
    };
    Status status = Status::Failed;
    LoadProblem problem = LoadProblem::None;
    std::optional<FileError> error;  // with Failed and CannotCreate: the file and what is wrong with it
};

// The settings of a new SE.DAT: every day class excluded, Western years
// (1, 2, 4, 8, 1).
void set_default_settings(Module1& m);

// HYOJIFMT as a settings load leaves it: "yyyy年mm月dd日" for Western years,
// the era pattern for era years; any other year display keeps it.
void set_pattern_after_load(Module1& m);

// Loads SE.DAT from `folder`, creating it with the defaults when missing.
// A failed load keeps the values it read before the failure and rewrites
// nothing. When the file is missing and cannot be created, the defaults
// fill only the values still empty: settings already in memory last for
// the rest of the run.
LoadResult YOMIKOMI(Module1& m, const std::filesystem::path& folder);

// Reads the record of the settings file at `path` into m as YOMIKOMI does,
// but creates nothing and leaves HYOJIFMT alone: only a regular file is
// read, only its first line counts, and at most 64 KiB of it. Status is
// Loaded or Failed.
LoadResult read_settings_file(Module1& m, const std::filesystem::path& path);

// The sentence the user is shown for a load problem, in Japanese; empty for
// LoadProblem::None.
std::string_view load_problem_text(LoadProblem problem);

// Replaces SE.DAT in `folder` with one record of the current values. Writes a
// temporary file beside it and renames it over, so a failure never leaves a
// half-written file. Returns the error, or nullopt on success.
std::optional<FileError> KAKIKOMI(const Module1& m, const std::filesystem::path& folder);

// The record as written, CR LF included.
std::string settings_record(const Module1& m);

// Reads a record into m, field by field; false when the text ends before
// the eighth field (values read until then are kept).
bool read_settings_record(Module1& m, std::string_view text);

}  // namespace parubo
