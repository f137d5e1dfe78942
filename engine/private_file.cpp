#include "private_file.h"

#include <cerrno>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <sys/types.h>
#else
#include <fcntl.h>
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

}  // namespace parubo::os
