// The settings file's system calls on Windows, through the C runtime's
// descriptors where it has them and the Windows API where it does not.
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

#include <cerrno>
#include <system_error>
#include <utility>

#include "files/private_file.h"
#include "files/private_file_platform.h"
#include "files/windows_error_words.h"

namespace parubo::os {

namespace platform {

std::string errno_reason(int error) { return std::error_code(error, std::generic_category()).message(); }

namespace {

std::optional<FileFailure> regular_or_failure(int result, const struct _stat64& st, FileFailure::Kind kind) {
    if (result != 0) return errno_failure(kind, errno);
    if ((st.st_mode & _S_IFMT) == _S_IFDIR) return FileFailure{FileFailure::Kind::NotARegularFile, "is a folder", "ファイルではなくフォルダーです。"};
    if ((st.st_mode & _S_IFMT) != _S_IFREG)
        return FileFailure{FileFailure::Kind::NotARegularFile, "is not a regular file", "通常のファイルではありません。"};
    return std::nullopt;
}

}  // namespace

std::optional<FileFailure> check_regular(const std::filesystem::path& path) {
    struct _stat64 st {};
    const int result = ::_wstat64(path.c_str(), &st);
    return regular_or_failure(result, st, FileFailure::Kind::CannotOpen);
}

std::optional<FileFailure> check_regular(int fd) {
    struct _stat64 st {};
    const int result = ::_fstat64(fd, &st);
    return regular_or_failure(result, st, FileFailure::Kind::ReadError);
}

int open_for_reading(const std::filesystem::path& path) {
    int fd = -1;
    if (::_wsopen_s(&fd, path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT, _SH_DENYNO, 0) != 0) return -1;
    return fd;
}

long read_some(int fd, char* buffer, std::size_t size) {
    return ::_read(fd, buffer, static_cast<unsigned>(size > 0x10000000 ? 0x10000000 : size));
}

bool close_descriptor(int fd) { return ::_close(fd) == 0; }

int create_new(const std::filesystem::path& path, int& error) {
    // _O_EXCL: CREATE_NEW underneath, which fails on any existing name, a
    // link included. No sharing while it is open, so nothing else can delete
    // or rewrite it under a running save.
    int fd = -1;
    error = ::_wsopen_s(&fd, path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _SH_DENYRW,
                        _S_IREAD | _S_IWRITE);
    return error == 0 ? fd : -1;
}

std::optional<FileIdentity> identity_of(int) { return std::nullopt; }

namespace {

FileFailure windows_failure(FileFailure::Kind kind, DWORD error) {
    SystemWords words = windows_error_words(error);
    return FileFailure{kind, std::move(words.english), std::move(words.japanese)};
}

}  // namespace

std::optional<FileFailure> move_folder_to_new_name(const std::filesystem::path& from,
                                                   const std::filesystem::path& to, bool& taken) {
    // Without MOVEFILE_REPLACE_EXISTING the rename fails on any name that
    // exists, a link included (and Windows renames no folder over another).
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) return std::nullopt;
    const DWORD error = ::GetLastError();
    taken = error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS;
    return windows_failure(FileFailure::Kind::WriteError, error);
}

}  // namespace platform

using platform::errno_failure;
using platform::windows_failure;
using Kind = FileFailure::Kind;

std::optional<FileFailure> WritableFile::write_all(std::string_view bytes) {
    while (!bytes.empty()) {
        const int chunk = static_cast<int>(bytes.size() > 0x10000000 ? 0x10000000 : bytes.size());
        const int written = ::_write(fd_, bytes.data(), static_cast<unsigned>(chunk));
        if (written < 0) return errno_failure(Kind::WriteError, errno);
        if (written == 0) return errno_failure(Kind::WriteError, ENOSPC);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

std::optional<FileFailure> WritableFile::cut_to(std::size_t size) {
    if (const errno_t error = ::_chsize_s(fd_, static_cast<long long>(size)))
        return errno_failure(Kind::WriteError, error);
    return std::nullopt;
}

std::optional<FileFailure> WritableFile::flush_to_disk() {
    if (::_commit(fd_) != 0) return errno_failure(Kind::WriteError, errno);
    return std::nullopt;
}

// A new file takes the folder's access rules; there are no bits to set.
std::optional<FileFailure> WritableFile::set_permissions(unsigned) { return std::nullopt; }

std::optional<FileFailure> WritableFile::set_group(unsigned) { return std::nullopt; }

std::optional<WritableFile> open_own_regular_file(const std::filesystem::path& path, FileFailure& failure) {
    // FILE_FLAG_OPEN_REPARSE_POINT opens a symbolic link or junction itself,
    // which is then refused, instead of the file it points to. Ownership is
    // left to the file's access rules, which CreateFileW applies.
    const HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        failure = windows_failure(Kind::CannotOpen, ::GetLastError());
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const auto refused = [](const char* english, const char* japanese) {
        return FileFailure{Kind::NotARegularFile, english, japanese};
    };
    std::optional<FileFailure> refusal;
    if (!::GetFileInformationByHandle(handle, &info)) {
        refusal = windows_failure(Kind::NotARegularFile, ::GetLastError());
    } else if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        refusal = refused("is a link, which is never written through", "リンクのため、リンク先には書き込みません。");
    } else if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || ::GetFileType(handle) != FILE_TYPE_DISK) {
        refusal = refused("is not a regular file", "通常のファイルではありません。");
    } else if (info.nNumberOfLinks != 1) {
        refusal = refused("has other names (hard links), which must not change with it",
                          "ほかの名前（ハードリンク）もあり、それらまで変わってしまいます。");
    }
    if (refusal) {
        ::CloseHandle(handle);
        failure = std::move(*refusal);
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

std::optional<unsigned> group_of(const std::filesystem::path&) { return std::nullopt; }

unsigned default_permission_bits() { return 0; }

std::optional<FileFailure> rename_over(WritableFile& file, const std::filesystem::path& from,
                                       const std::filesystem::path& to) {
    // Closed first: the file is open without sharing, which a rename needs.
    if (auto failure = file.close()) return failure;
    // Write-through: the call returns once the new name is on the disk.
    if (!::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return windows_failure(Kind::WriteError, ::GetLastError());
    return std::nullopt;
}

std::optional<FileFailure> move_over_own_file(const std::filesystem::path& from, const std::filesystem::path& own) {
    if (!::MoveFileExW(from.c_str(), own.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return windows_failure(Kind::WriteError, ::GetLastError());
    return std::nullopt;
}

// Windows has no file-size signal.
FileSizeSignalIgnored::FileSizeSignalIgnored() = default;
FileSizeSignalIgnored::~FileSizeSignalIgnored() = default;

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

// The file checks that compare device and inode are POSIX ones; a Windows
// save renames as it always did.
std::optional<FileIdentity> identity_of(const std::filesystem::path&) { return std::nullopt; }

std::optional<FileFailure> put_back(const std::filesystem::path&, const std::filesystem::path&) {
    return errno_failure(Kind::WriteError, ENOSYS);
}

}  // namespace parubo::os
