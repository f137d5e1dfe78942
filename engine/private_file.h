#pragma once
// The few file operations the settings store needs that the standard library
// cannot do safely: open without following links, create a file only when
// its name is new, check what a name really is, flush to the disk. The one
// place that calls the operating system directly, with a POSIX and a Windows
// branch.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace parubo::os {

// What went wrong, and the system's words for it. With NotARegularFile the
// name exists but is no regular file (a folder, a pipe, a device, a link
// where none may be), and `reason` says what it is.
struct FileFailure {
    enum class Kind { CannotOpen, NotARegularFile, ReadError, WriteError };
    Kind kind;
    std::string reason;
};

// Reads at most `limit` bytes from the start of the file at `path` into
// `bytes`. Refuses anything but a regular file before reading from it, and
// never waits: a pipe without a writer or a device is refused at once.
std::optional<FileFailure> read_file_start(const std::filesystem::path& path, std::size_t limit, std::string& bytes);

}  // namespace parubo::os
