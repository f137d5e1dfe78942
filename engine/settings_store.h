#pragma once
// The settings file SE.DAT: one line of eight comma-separated fields ended by
// CR LF. Loading fills Module1; saving writes one record from it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "module1.h"

namespace parubo {

inline constexpr std::string_view kSettingsFileName = "SE.DAT";

// Why a file could not be created or written: the path and the system's words.
struct FileError {
    std::filesystem::path path;
    std::string reason;
};

struct LoadResult {
    enum class Status {
        Loaded,        // values read; HYOJIFMT set
        Failed,        // unreadable, empty or short file; silent, try again next time
        CannotCreate,  // no file and none could be written: defaults in memory
    };
    Status status = Status::Failed;
    std::optional<FileError> error;  // with CannotCreate
};

// The settings of a new SE.DAT: every day class excluded, Western years
// (1, 2, 4, 8, 1).
void set_default_settings(Module1& m);

// HYOJIFMT as a settings load leaves it: "yyyy年mm月dd日" for Western years,
// the era pattern for era years; any other year display keeps it.
void set_pattern_after_load(Module1& m);

// Loads SE.DAT from `folder`, creating it with the defaults when missing.
LoadResult YOMIKOMI(Module1& m, const std::filesystem::path& folder);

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
