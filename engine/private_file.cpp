#include "private_file.h"

#include <cerrno>
#include <system_error>

#include <ctime>
#include <random>
#include <utility>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <sys/types.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace parubo::os {

namespace {

std::string errno_reason(int error) { return std::error_code(error, std::generic_category()).message(); }

using Kind = FileFailure::Kind;

FileFailure errno_failure(Kind kind, int error) { return FileFailure{kind, errno_reason(error)}; }

// Closes a C runtime file descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Closes now; the result tells whether the last writes reached the file.
    bool close() {
        if (fd_ < 0) return true;
#ifdef _WIN32
        const bool closed = ::_close(fd_) == 0;
#else
        const bool closed = ::close(fd_) == 0;
#endif
        fd_ = -1;
        return closed;
    }

private:
    int fd_;
};

#ifdef _WIN32

using FileStatus = struct _stat64;
bool is_regular(const FileStatus& st) { return (st.st_mode & _S_IFMT) == _S_IFREG; }

std::string kind_of(const FileStatus& st) {
    if ((st.st_mode & _S_IFMT) == _S_IFDIR) return "is a folder";
    return "is not a regular file";
}

int status_of(const std::filesystem::path& path, FileStatus& st) { return ::_wstat64(path.c_str(), &st); }
int status_of(int fd, FileStatus& st) { return ::_fstat64(fd, &st); }

int open_for_reading(const std::filesystem::path& path) {
    int fd = -1;
    if (::_wsopen_s(&fd, path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT, _SH_DENYNO, 0) != 0) return -1;
    return fd;
}

long read_some(int fd, char* buffer, std::size_t size) {
    return ::_read(fd, buffer, static_cast<unsigned>(size > 0x10000000 ? 0x10000000 : size));
}

#else

using FileStatus = struct stat;
bool is_regular(const FileStatus& st) { return S_ISREG(st.st_mode); }

std::string kind_of(const FileStatus& st) {
    if (S_ISDIR(st.st_mode)) return "is a folder";
    if (S_ISFIFO(st.st_mode)) return "is a named pipe";
    if (S_ISSOCK(st.st_mode)) return "is a socket";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "is a device";
    if (S_ISLNK(st.st_mode)) return "is a symbolic link";
    return "is not a regular file";
}

int status_of(const std::filesystem::path& path, FileStatus& st) { return ::stat(path.c_str(), &st); }
int status_of(int fd, FileStatus& st) { return ::fstat(fd, &st); }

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

#endif

}  // namespace

std::optional<FileFailure> read_file_start(const std::filesystem::path& path, std::size_t limit, std::string& bytes) {
    bytes.clear();
    // Looked at before it is opened, so that nothing but a regular file is
    // ever opened (opening some devices has effects of its own) ...
    FileStatus st{};
    if (status_of(path, st) != 0) return errno_failure(Kind::CannotOpen, errno);
    if (!is_regular(st)) return FileFailure{Kind::NotARegularFile, kind_of(st)};
    Descriptor file(open_for_reading(path));
    if (!file) return errno_failure(Kind::CannotOpen, errno);
    // ... and again once open, in case the name was swapped in between.
    if (status_of(file.get(), st) != 0) return errno_failure(Kind::ReadError, errno);
    if (!is_regular(st)) return FileFailure{Kind::NotARegularFile, kind_of(st)};

    bytes.resize(limit);
    std::size_t filled = 0;
    while (filled < limit) {
        const long got = read_some(file.get(), bytes.data() + filled, limit - filled);
        if (got < 0) {
            const int error = errno;
            bytes.clear();
            return errno_failure(Kind::ReadError, error);
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return std::nullopt;
}

// ---- Writing ---------------------------------------------------------------

namespace {

constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kRandomLetters = 12;

// Twelve letters and digits from the system's random source: 36^12 names,
// so a name planted in advance is met by chance only. Safety does not rest
// on it: the file is created only when its name is new.
std::string random_letters() {
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, kNameLetters.size() - 1);
    std::string letters;
    for (std::size_t i = 0; i < kRandomLetters; ++i) letters += kNameLetters[pick(random)];
    return letters;
}

constexpr int kNameAttempts = 100;

#ifdef _WIN32

std::string windows_reason(DWORD error) { return std::system_category().message(static_cast<int>(error)); }

#endif

}  // namespace

WritableFile::~WritableFile() { close(); }

WritableFile::WritableFile(WritableFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

WritableFile& WritableFile::operator=(WritableFile&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

std::optional<FileFailure> WritableFile::write_all(std::string_view bytes) {
    while (!bytes.empty()) {
#ifdef _WIN32
        const int chunk = static_cast<int>(bytes.size() > 0x10000000 ? 0x10000000 : bytes.size());
        const int written = ::_write(fd_, bytes.data(), static_cast<unsigned>(chunk));
#else
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
#endif
        if (written < 0) return errno_failure(Kind::WriteError, errno);
        if (written == 0) return errno_failure(Kind::WriteError, ENOSPC);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

std::optional<FileFailure> WritableFile::cut_to(std::size_t size) {
#ifdef _WIN32
    if (const errno_t error = ::_chsize_s(fd_, static_cast<long long>(size)))
        return errno_failure(Kind::WriteError, error);
#else
    if (::ftruncate(fd_, static_cast<off_t>(size)) != 0) return errno_failure(Kind::WriteError, errno);
#endif
    return std::nullopt;
}

std::optional<FileFailure> WritableFile::flush_to_disk() {
#ifdef _WIN32
    if (::_commit(fd_) != 0) return errno_failure(Kind::WriteError, errno);
#else
    if (::fsync(fd_) != 0) return errno_failure(Kind::WriteError, errno);
#endif
    return std::nullopt;
}

std::optional<FileFailure> WritableFile::set_permissions([[maybe_unused]] unsigned bits) {
#ifndef _WIN32
    if (::fchmod(fd_, static_cast<mode_t>(bits)) != 0) return errno_failure(Kind::WriteError, errno);
#endif
    return std::nullopt;
}

std::optional<FileFailure> WritableFile::close() {
    if (fd_ < 0) return std::nullopt;
    Descriptor closing(std::exchange(fd_, -1));
    if (!closing.close()) return errno_failure(Kind::WriteError, errno);
    return std::nullopt;
}

std::optional<WritableFile> create_exclusive(const std::filesystem::path& folder, std::string_view prefix,
                                             std::string_view suffix, std::filesystem::path& created,
                                             FileFailure& failure) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::filesystem::path path = folder / (std::string(prefix) + random_letters() + std::string(suffix));
#ifdef _WIN32
        // _O_EXCL: CREATE_NEW underneath, which fails on any existing name,
        // a link included. No sharing while it is open, so nothing else can
        // delete or rewrite it under a running save.
        int fd = -1;
        const errno_t error = ::_wsopen_s(&fd, path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                                          _SH_DENYRW, _S_IREAD | _S_IWRITE);
        if (error == 0) {
            created = path;
            return WritableFile(fd);
        }
        if (error == EEXIST) continue;
        failure = errno_failure(Kind::CannotOpen, error);
        return std::nullopt;
#else
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
        if (fd >= 0) {
            // Held until the file is closed: the clean-up of abandoned
            // temporary files leaves alone any file whose lock it cannot take.
            ::flock(fd, LOCK_EX | LOCK_NB);
            created = path;
            return WritableFile(fd);
        }
        if (errno == EEXIST || errno == EINTR) continue;
        failure = errno_failure(Kind::CannotOpen, errno);
        return std::nullopt;
#endif
    }
    failure = errno_failure(Kind::CannotOpen, EEXIST);
    return std::nullopt;
}

#ifdef _WIN32

std::optional<WritableFile> open_own_regular_file(const std::filesystem::path& path, FileFailure& failure) {
    // FILE_FLAG_OPEN_REPARSE_POINT opens a symbolic link or junction itself,
    // which is then refused, instead of the file it points to. Ownership is
    // left to the file's access rules, which CreateFileW applies.
    const HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        failure = FileFailure{Kind::CannotOpen, windows_reason(::GetLastError())};
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = ::GetFileInformationByHandle(handle, &info) != 0;
    std::string refusal;
    if (!known) {
        refusal = windows_reason(::GetLastError());
    } else if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        refusal = "is a link, which is never written through";
    } else if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || ::GetFileType(handle) != FILE_TYPE_DISK) {
        refusal = "is not a regular file";
    } else if (info.nNumberOfLinks != 1) {
        refusal = "has other names (hard links), which must not change with it";
    }
    if (!refusal.empty()) {
        ::CloseHandle(handle);
        failure = FileFailure{Kind::NotARegularFile, refusal};
        return std::nullopt;
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        ::CloseHandle(handle);
        failure = errno_failure(Kind::CannotOpen, errno);
        return std::nullopt;
    }
    return WritableFile(fd);
}

std::optional<unsigned> permission_bits(const std::filesystem::path&) { return std::nullopt; }

unsigned default_permission_bits() { return 0; }

std::optional<FileFailure> rename_over(WritableFile& file, const std::filesystem::path& from,
                                       const std::filesystem::path& to) {
    // Closed first: the file is open without sharing, which a rename needs.
    if (auto failure = file.close()) return failure;
    // Write-through: the call returns once the new name is on the disk.
    if (!::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return FileFailure{Kind::WriteError, windows_reason(::GetLastError())};
    return std::nullopt;
}

void remove_own_file(const std::filesystem::path& path) { ::DeleteFileW(path.c_str()); }

bool remove_if_abandoned(const std::filesystem::path& path, std::chrono::seconds age) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return false;
    if (data.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))
        return false;
    FILETIME now_time{};
    ::GetSystemTimeAsFileTime(&now_time);
    auto ticks = [](const FILETIME& t) {
        return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
    };
    const unsigned long long written = ticks(data.ftLastWriteTime);
    const unsigned long long now = ticks(now_time);
    constexpr unsigned long long kTicksPerSecond = 10000000ULL;  // FILETIME counts 100 ns
    if (written > now || now - written < static_cast<unsigned long long>(age.count()) * kTicksPerSecond) return false;
    // A running save holds its file open without sharing, so this fails
    // for it with a sharing violation.
    return ::DeleteFileW(path.c_str()) != 0;
}

#else

std::optional<WritableFile> open_own_regular_file(const std::filesystem::path& path, FileFailure& failure) {
    struct stat seen {};
    if (::lstat(path.c_str(), &seen) != 0) {
        failure = errno_failure(Kind::CannotOpen, errno);
        return std::nullopt;
    }
    auto refusal = [](const struct stat& st) -> std::string {
        if (S_ISLNK(st.st_mode)) return "is a symbolic link, which is never written through";
        if (!S_ISREG(st.st_mode)) return kind_of(st);
        if (st.st_uid != ::geteuid()) return "belongs to another user";
        if (st.st_nlink != 1) return "has other names (hard links), which must not change with it";
        return {};
    };
    if (std::string reason = refusal(seen); !reason.empty()) {
        failure = FileFailure{Kind::NotARegularFile, std::move(reason)};
        return std::nullopt;
    }
    WritableFile file;
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        failure = errno_failure(errno == ELOOP ? Kind::NotARegularFile : Kind::CannotOpen, errno);
        return std::nullopt;
    }
    file = WritableFile(fd);
    // The file opened must be the one looked at: a name swapped in between
    // is refused.
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) {
        failure = errno_failure(Kind::CannotOpen, errno);
        return std::nullopt;
    }
    std::string reason = refusal(opened);
    if (reason.empty() && (opened.st_dev != seen.st_dev || opened.st_ino != seen.st_ino))
        reason = "was replaced while it was being opened";
    if (!reason.empty()) {
        failure = FileFailure{Kind::NotARegularFile, std::move(reason)};
        return std::nullopt;
    }
    return file;
}

std::optional<unsigned> permission_bits(const std::filesystem::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<unsigned>(st.st_mode & 0777);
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
    // The new name lives in the folder: flushed too, so that a power cut
    // right after the save cannot bring the old file back. Some file systems
    // cannot flush a folder (EINVAL); the rename has then been made as well
    // as it can be.
    Descriptor folder(::open(to.parent_path().empty() ? "." : to.parent_path().c_str(),
                             O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (folder && ::fsync(folder.get()) != 0 && errno != EINVAL && errno != EROFS)
        return errno_failure(Kind::WriteError, errno);
    return file.close();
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

#endif

}  // namespace parubo::os
