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
// where none may be), and `reason` says what it is. `japanese` says the same
// as one or more whole Japanese sentences, for the window's messages.
struct FileFailure {
    // FolderNotFlushed: a rename went through, but the folder holding the
    // new name could not be flushed to the disk.
    enum class Kind { CannotOpen, NotARegularFile, ReadError, WriteError, FolderNotFlushed };
    Kind kind;
    std::string reason;
    std::string japanese;
};

// The Japanese sentence for an errno value: the ones a settings file meets
// by name, a general sentence with the system's words for the rest.
std::string errno_japanese(int error);

// The Japanese sentence for an error the program has no words of its own
// for: the system's words, quoted.
std::string unnamed_error_japanese(std::string_view system_words);

// Which file a name or a descriptor stands for (device and inode), to tell
// whether the file at a name is still the one looked at before. POSIX only.
struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The file at `path` itself (a link is not followed); nullopt when there is
// none, and on Windows.
std::optional<FileIdentity> identity_of(const std::filesystem::path& path);

// Reads at most `limit` bytes from the start of the file at `path` into
// `bytes`. Refuses anything but a regular file before reading from it, and
// never waits: a pipe without a writer or a device is refused at once. When
// `opened` is given, sets it to the file that was opened (POSIX).
std::optional<FileFailure> read_file_start(const std::filesystem::path& path, std::size_t limit, std::string& bytes,
                                           std::optional<FileIdentity>* opened = nullptr);

// A file the program writes, open until it goes out of scope. On POSIX a
// file made by create_exclusive is also locked (flock) while open, which is
// how the clean-up of stale temporary files knows a save is still running.
class WritableFile {
public:
    WritableFile() = default;
    ~WritableFile();
    WritableFile(WritableFile&& other) noexcept;
    WritableFile& operator=(WritableFile&& other) noexcept;
    WritableFile(const WritableFile&) = delete;
    WritableFile& operator=(const WritableFile&) = delete;

    explicit operator bool() const { return fd_ >= 0; }
    // Each returns the failure, or nullopt when done.
    std::optional<FileFailure> write_all(std::string_view bytes);
    std::optional<FileFailure> cut_to(std::size_t size);
    std::optional<FileFailure> flush_to_disk();
    // Sets the permission bits (POSIX; nothing on Windows, where a new file
    // takes the folder's access rules).
    std::optional<FileFailure> set_permissions(unsigned bits);
    // Gives the file this group where the system lets this user (POSIX; a
    // group the user is not in is left, nothing on Windows).
    std::optional<FileFailure> set_group(unsigned group);
    std::optional<FileFailure> close();

private:
    friend std::optional<WritableFile> create_exclusive(const std::filesystem::path&, std::string_view,
                                                        std::string_view, std::filesystem::path&, FileFailure&);
    friend std::optional<WritableFile> open_own_regular_file(const std::filesystem::path&, FileFailure&);
    explicit WritableFile(int fd) : fd_(fd) {}
    int fd_ = -1;
};

// Creates a new file in `folder` named `prefix`, twelve random letters and
// digits, then `suffix`: only when the name is new (O_CREAT|O_EXCL, never
// through a link), readable and writable by the owner alone. Tries other
// names while a name is taken. Sets `created` to its path.
std::optional<WritableFile> create_exclusive(const std::filesystem::path& folder, std::string_view prefix,
                                             std::string_view suffix, std::filesystem::path& created,
                                             FileFailure& failure);

// Opens the existing file at `path` for writing in place, without
// truncating it, only when it is a regular file with no other name (no hard
// link), owned by this user, and no symbolic link; anything else is refused
// with NotARegularFile or CannotOpen and a reason. Waits for the lock
// another save holds on it, so two saves in place never mix.
std::optional<WritableFile> open_own_regular_file(const std::filesystem::path& path, FileFailure& failure);

// The permission bits a file replacing `path` may have: those of `path`
// when it is a regular file; for a symbolic link, those of the file it
// points to less what the file mode mask takes away, or owner-only when it
// points to no regular file. Nullopt otherwise and on Windows.
std::optional<unsigned> permission_bits(const std::filesystem::path& path);

// The group of `path` when it is a regular file (not followed through a
// link); nullopt otherwise and on Windows.
std::optional<unsigned> group_of(const std::filesystem::path& path);

// The permission bits a new file gets from the process's file mode mask.
unsigned default_permission_bits();

// Closes `file`, written at `from`, and renames it over `to`, replacing
// `to` (a link at `to` is replaced, never followed); the folder is flushed
// so that the new name survives a power cut.
std::optional<FileFailure> rename_over(WritableFile& file, const std::filesystem::path& from,
                                       const std::filesystem::path& to);

// Renames `from` (whatever it is; a link is moved, not followed) over
// `own`, a name this program has just created for it: an empty file, or an
// empty folder when `from` is a folder.
std::optional<FileFailure> move_over_own_file(const std::filesystem::path& from, const std::filesystem::path& own);

// Moves `path` aside to a new name in `folder`: `prefix`, twelve random
// letters and digits, `suffix`, first made by this program only when the
// name was new. Sets `moved_to` to it. With `expected`, only that very file
// is moved: another one put at `path` since (by another window saving at the
// same time) is left where it is, or, when it was moved in the instant
// between the check and the move, put back, and the move is refused.
std::optional<FileFailure> move_aside(const std::filesystem::path& path, const std::filesystem::path& folder,
                                      std::string_view prefix, std::string_view suffix,
                                      std::filesystem::path& moved_to,
                                      const std::optional<FileIdentity>& expected = std::nullopt);

// Gives the regular file at `from`, a name this program created, back the
// name `to` only when `to` is free (a hard link, which never replaces), then
// removes `from`. POSIX; refused on Windows.
std::optional<FileFailure> put_back(const std::filesystem::path& from, const std::filesystem::path& to);

// While one lives, a write beyond the process's file-size limit fails with
// EFBIG instead of ending the program by SIGXFSZ (POSIX; nothing on Windows).
class FileSizeSignalIgnored {
public:
    FileSizeSignalIgnored();
    ~FileSizeSignalIgnored();
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

private:
    void (*previous_)(int) = nullptr;
};

// Removes `path`, a name this program created; failures are ignored.
void remove_own_file(const std::filesystem::path& path);

// Removes `path` when it is a regular file (not a link) owned by this user,
// last written longer than `age` ago and not in the future, and no running
// save holds it open. Returns whether it was removed.
bool remove_if_abandoned(const std::filesystem::path& path, std::chrono::seconds age);

}  // namespace parubo::os
