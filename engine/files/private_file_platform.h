#pragma once
// What private_file.cpp asks of the operating system, one definition per
// system: private_file_posix.cpp and private_file_win.cpp. Only the settings
// file code includes this.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "files/private_file.h"

namespace parubo::os::platform {

std::string errno_reason(int error);
inline FileFailure errno_failure(FileFailure::Kind kind, int error) {
    return FileFailure{kind, errno_reason(error), errno_japanese(error)};
}

// Nullopt when `path` (followed through links) is a regular file; else why not.
std::optional<FileFailure> check_regular(const std::filesystem::path& path);
// The same for an open file.
std::optional<FileFailure> check_regular(int fd);

// Opens for reading without waiting (a pipe without a writer opens at once);
// -1 with errno set on failure.
int open_for_reading(const std::filesystem::path& path);
// Reads up to `size` bytes; -1 with errno set on failure, 0 at the end.
long read_some(int fd, char* buffer, std::size_t size);
// The file an open descriptor stands for; nullopt on Windows.
std::optional<FileIdentity> identity_of(int fd);
// Closes; false when the last writes did not reach the file.
bool close_descriptor(int fd);

// Creates `path` only when the name is new, never through a link, readable
// and writable by the owner alone, locked or unshared while open. Returns
// the descriptor, or -1 with `error` (an errno value; EEXIST when taken).
int create_new(const std::filesystem::path& path, int& error);

// Renames the folder at `from` to `to` only when nothing has that name:
// never over a name that exists, a link included. Nullopt when moved;
// otherwise the failure, with `taken` set when the name was taken.
std::optional<FileFailure> move_folder_to_new_name(const std::filesystem::path& from,
                                                   const std::filesystem::path& to, bool& taken);

}  // namespace parubo::os::platform
