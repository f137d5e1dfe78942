// The settings file's system calls on Linux, macOS and the other POSIX systems.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <system_error>
#include <utility>

#include "files/private_file.h"
#include "files/private_file_platform.h"

namespace parubo::os {

namespace platform {

std::string errno_reason(int error) { return std::error_code(error, std::generic_category()).message(); }

namespace {

// What a name is when it is no regular file, in English (to follow "it") and
// as a whole Japanese sentence.
FileFailure not_regular(const struct stat& st) {
    const auto failure = [](const char* english, const char* japanese) {
        return FileFailure{FileFailure::Kind::NotARegularFile, english, japanese};
    };
    if (S_ISDIR(st.st_mode)) return failure("is a folder", "ファイルではなくフォルダーです。");
    if (S_ISFIFO(st.st_mode)) return failure("is a named pipe", "ファイルではなく名前付きパイプです。");
    if (S_ISSOCK(st.st_mode)) return failure("is a socket", "ファイルではなくソケットです。");
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return failure("is a device", "ファイルではなくデバイスです。");
    if (S_ISLNK(st.st_mode)) return failure("is a symbolic link", "シンボリックリンクです。");
    return failure("is not a regular file", "通常のファイルではありません。");
}

std::optional<FileFailure> regular_or_failure(int result, const struct stat& st, FileFailure::Kind kind) {
    if (result != 0) return errno_failure(kind, errno);
    if (!S_ISREG(st.st_mode)) return not_regular(st);
    return std::nullopt;
}

}  // namespace

std::optional<FileFailure> check_regular(const std::filesystem::path& path) {
    struct stat st {};
    // A link planted by another user is followed only into a file of that
    // user's: run with more rights (as root), the program must not read a
    // file the link's owner could not.
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode) && link.st_uid != ::geteuid() &&
        (::stat(path.c_str(), &st) != 0 || st.st_uid != link.st_uid)) {
        return FileFailure{FileFailure::Kind::NotARegularFile,
                           "is a symbolic link of another user's to a file that user does not own",
                           "ほかのユーザーのシンボリックリンクで、リンク先はそのユーザーのファイルではないため、"
                           "たどりません。"};
    }
    const int result = ::stat(path.c_str(), &st);
    return regular_or_failure(result, st, FileFailure::Kind::CannotOpen);
}

std::optional<FileFailure> check_regular(int fd) {
    struct stat st {};
    const int result = ::fstat(fd, &st);
    return regular_or_failure(result, st, FileFailure::Kind::ReadError);
}

// Non-blocking, so that a pipe with no writer opens at once and is then
// refused by its type; no controlling terminal from a terminal device.
int open_for_reading(const std::filesystem::path& path) {
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

long read_some(int fd, char* buffer, std::size_t size) {
    long got;
    do {
        got = static_cast<long>(::read(fd, buffer, size));
    } while (got < 0 && errno == EINTR);
    return got;
}

std::optional<FileIdentity> identity_of(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return std::nullopt;
    return FileIdentity{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
}

bool close_descriptor(int fd) { return ::close(fd) == 0; }

int create_new(const std::filesystem::path& path, int& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    // Held until the file is closed: the clean-up of abandoned temporary
    // files leaves alone any file whose lock it cannot take.
    ::flock(fd, LOCK_EX | LOCK_NB);
    return fd;
}

std::optional<FileFailure> move_folder_to_new_name(const std::filesystem::path& from,
                                                   const std::filesystem::path& to, bool& taken) {
    // A folder can only be renamed over an empty folder: one is made at the
    // new name, which fails on any name that exists, a link included.
    if (::mkdir(to.c_str(), 0700) != 0) {
        taken = errno == EEXIST;
        return errno_failure(FileFailure::Kind::CannotOpen, errno);
    }
    if (::rename(from.c_str(), to.c_str()) != 0) {
        const int error = errno;
        ::rmdir(to.c_str());
        return errno_failure(FileFailure::Kind::WriteError, error);
    }
    return std::nullopt;
}

}  // namespace platform

using platform::errno_failure;
using Kind = FileFailure::Kind;

namespace {

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_;
};

}  // namespace

std::optional<FileFailure> WritableFile::write_all(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno_failure(Kind::WriteError, errno);
        if (written == 0) return errno_failure(Kind::WriteError, ENOSPC);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

std::optional<FileFailure> WritableFile::cut_to(std::size_t size) {
    if (::ftruncate(fd_, static_cast<off_t>(size)) != 0) return errno_failure(Kind::WriteError, errno);
    return std::nullopt;
}

std::optional<FileFailure> WritableFile::flush_to_disk() {
    if (::fsync(fd_) != 0) return errno_failure(Kind::WriteError, errno);
    return std::nullopt;
}

std::optional<FileFailure> WritableFile::set_permissions(unsigned bits) {
    if (::fchmod(fd_, static_cast<mode_t>(bits)) != 0) return errno_failure(Kind::WriteError, errno);
    return std::nullopt;
}

std::optional<FileFailure> WritableFile::set_group(unsigned group) {
    if (::fchown(fd_, static_cast<uid_t>(-1), static_cast<gid_t>(group)) != 0 && errno != EPERM)
        return errno_failure(Kind::WriteError, errno);
    return std::nullopt;
}

std::optional<WritableFile> open_own_regular_file(const std::filesystem::path& path, FileFailure& failure) {
    struct stat seen {};
    if (::lstat(path.c_str(), &seen) != 0) {
        failure = errno_failure(Kind::CannotOpen, errno);
        return std::nullopt;
    }
    auto refusal = [](const struct stat& st) -> std::optional<FileFailure> {
        const auto refused = [](const char* english, const char* japanese) {
            return FileFailure{Kind::NotARegularFile, english, japanese};
        };
        if (S_ISLNK(st.st_mode))
            return refused("is a symbolic link, which is never written through",
                           "シンボリックリンクのため、リンク先には書き込みません。");
        if (!S_ISREG(st.st_mode)) return platform::not_regular(st);
        if (st.st_uid != ::geteuid()) return refused("belongs to another user", "ほかのユーザーのファイルです。");
        if (st.st_nlink != 1)
            return refused("has other names (hard links), which must not change with it",
                           "ほかの名前（ハードリンク）もあり、それらまで変わってしまいます。");
        return std::nullopt;
    };
    if (auto refused = refusal(seen)) {
        failure = std::move(*refused);
        return std::nullopt;
    }
    WritableFile file;
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // ELOOP: the name became a link after it was looked at.
        if (errno == ELOOP)
            failure = FileFailure{Kind::NotARegularFile, "is a symbolic link, which is never written through",
                                  "シンボリックリンクのため、リンク先には書き込みません。"};
        else
            failure = errno_failure(Kind::CannotOpen, errno);
        return std::nullopt;
    }
    file = WritableFile(fd);
    // Another save in place writes and cuts the same file: one at a time.
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    // The file opened must be the one looked at: a name swapped in between
    // is refused.
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) {
        failure = errno_failure(Kind::CannotOpen, errno);
        return std::nullopt;
    }
    auto refused = refusal(opened);
    if (!refused && (opened.st_dev != seen.st_dev || opened.st_ino != seen.st_ino))
        refused = FileFailure{Kind::NotARegularFile, "was replaced while it was being opened",
                              "開く間に別のファイルに置き換えられました。"};
    if (refused) {
        failure = std::move(*refused);
        return std::nullopt;
    }
    return file;
}

std::optional<FileIdentity> identity_of(const std::filesystem::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
    return FileIdentity{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
}

std::optional<FileFailure> put_back(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::link(from.c_str(), to.c_str()) != 0) return errno_failure(Kind::WriteError, errno);
    ::unlink(from.c_str());
    return std::nullopt;
}

std::optional<unsigned> permission_bits(const std::filesystem::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
    if (S_ISREG(st.st_mode)) return static_cast<unsigned>(st.st_mode & 0777);
    if (!S_ISLNK(st.st_mode)) return std::nullopt;
    // The new file replaces the link: no one may read it who could not read
    // what the link showed.
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0 || !S_ISREG(target.st_mode)) return 0600u;
    return static_cast<unsigned>(target.st_mode & 0777) & default_permission_bits();
}

std::optional<unsigned> group_of(const std::filesystem::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<unsigned>(st.st_gid);
}

unsigned default_permission_bits() {
    // umask can only be read by setting it; it is put back at once.
    const mode_t mask = ::umask(077);
    ::umask(mask);
    return 0666u & ~static_cast<unsigned>(mask);
}

std::optional<FileFailure> rename_over(WritableFile& file, const std::filesystem::path& from,
                                       const std::filesystem::path& to) {
    // Renamed while still open and locked, so the clean-up never takes it
    // for abandoned.
    if (::rename(from.c_str(), to.c_str()) != 0) return errno_failure(Kind::WriteError, errno);
    const auto closed = file.close();
    // The new name lives in the folder: flushed too, so that a power cut
    // right after the save cannot bring the old file back. The folder is
    // opened for this flush only, through a link the user made to it (a
    // settings folder kept among dotfiles). Some file systems cannot flush a
    // folder (EINVAL); the rename has then been made as well as it can be.
    const Descriptor folder(
        ::open(to.parent_path().empty() ? "." : to.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder || (::fsync(folder.get()) != 0 && errno != EINVAL && errno != EROFS))
        return errno_failure(Kind::FolderNotFlushed, errno);
    return closed;
}

std::optional<FileFailure> move_over_own_file(const std::filesystem::path& from, const std::filesystem::path& own) {
    if (::rename(from.c_str(), own.c_str()) != 0) return errno_failure(Kind::WriteError, errno);
    return std::nullopt;
}

FileSizeSignalIgnored::FileSizeSignalIgnored() : previous_(std::signal(SIGXFSZ, SIG_IGN)) {}

FileSizeSignalIgnored::~FileSizeSignalIgnored() {
    if (previous_ != SIG_ERR) std::signal(SIGXFSZ, previous_);
}

void remove_own_file(const std::filesystem::path& path) { ::unlink(path.c_str()); }

bool remove_if_abandoned(const std::filesystem::path& path, std::chrono::seconds age) {
    struct stat seen {};
    if (::lstat(path.c_str(), &seen) != 0 || !S_ISREG(seen.st_mode) || seen.st_uid != ::geteuid()) return false;
    const std::time_t now = std::time(nullptr);
    if (seen.st_mtime > now || now - seen.st_mtime < age.count()) return false;
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file) return false;
    struct stat opened {};
    if (::fstat(file.get(), &opened) != 0 || opened.st_dev != seen.st_dev || opened.st_ino != seen.st_ino) return false;
    // A running save holds the lock on its file from its creation to its
    // rename; a file whose lock cannot be taken is still being written.
    if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) return false;
    struct stat again {};
    if (::lstat(path.c_str(), &again) != 0 || again.st_dev != seen.st_dev || again.st_ino != seen.st_ino) return false;
    return ::unlink(path.c_str()) == 0;
}

}  // namespace parubo::os
