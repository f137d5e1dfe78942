#include "files/windows_error_words.h"

#include <cerrno>
#include <string_view>

#include "files/private_file.h"

namespace parubo::os {

namespace {

// A Windows code, the errno value of the same meaning with the English
// words glibc gives it (the Windows C library's words differ for some), or,
// for a fault POSIX has no name for, the words and the sentence of its own.
struct Row {
    unsigned long code;
    int same_as_errno;  // 0: none
    std::string_view english;
    std::string_view japanese;  // with same_as_errno 0 only
};

// The codes by their names in winerror.h; the values are fixed by Windows.
// clang-format off
constexpr Row kRows[] = {
    {2,    ENOENT,       "No such file or directory", {}},        // ERROR_FILE_NOT_FOUND
    {3,    ENOENT,       "No such file or directory", {}},        // ERROR_PATH_NOT_FOUND
    {5,    EACCES,       "Permission denied", {}},                // ERROR_ACCESS_DENIED
    {19,   EROFS,        "Read-only file system", {}},            // ERROR_WRITE_PROTECT
    {21,   0,            "the drive is not ready", "ドライブの準備ができていません。"},  // ERROR_NOT_READY
    {23,   EIO,          "Input/output error", {}},               // ERROR_CRC
    {29,   EIO,          "Input/output error", {}},               // ERROR_WRITE_FAULT
    {30,   EIO,          "Input/output error", {}},               // ERROR_READ_FAULT
    {32,   0,            "the file is in use by another program",
                         "ほかのプログラムがファイルを使用中です。"},                    // ERROR_SHARING_VIOLATION
    {33,   0,            "part of the file is locked by another program",
                         "ほかのプログラムがファイルの一部をロックしています。"},        // ERROR_LOCK_VIOLATION
    {39,   ENOSPC,       "No space left on device", {}},          // ERROR_HANDLE_DISK_FULL
    {53,   0,            "the network path was not found",
                         "ネットワーク上の場所が見つかりません。"},                      // ERROR_BAD_NETPATH
    {59,   0,            "an unexpected network error occurred",
                         "ネットワークで予期しないエラーが起きました。"},                // ERROR_UNEXP_NET_ERR
    {64,   0,            "the network connection was lost", "ネットワークの接続が切れました。"},  // ERROR_NETNAME_DELETED
    {65,   EACCES,       "Permission denied", {}},                // ERROR_NETWORK_ACCESS_DENIED
    {67,   0,            "the network path was not found",
                         "ネットワーク上の場所が見つかりません。"},                      // ERROR_BAD_NET_NAME
    {80,   EEXIST,       "File exists", {}},                      // ERROR_FILE_EXISTS
    {112,  ENOSPC,       "No space left on device", {}},          // ERROR_DISK_FULL
    {123,  0,            "the name is not a valid file name",
                         "ファイル名として使えない名前です。"},                          // ERROR_INVALID_NAME
    {145,  ENOTEMPTY,    "Directory not empty", {}},              // ERROR_DIR_NOT_EMPTY
    {170,  EBUSY,        "Device or resource busy", {}},          // ERROR_BUSY
    {183,  EEXIST,       "File exists", {}},                      // ERROR_ALREADY_EXISTS
    {206,  ENAMETOOLONG, "File name too long", {}},               // ERROR_FILENAME_EXCED_RANGE
    {223,  EFBIG,        "File too large", {}},                   // ERROR_FILE_TOO_LARGE
    {267,  ENOTDIR,      "Not a directory", {}},                  // ERROR_DIRECTORY
    {1117, EIO,          "Input/output error", {}},               // ERROR_IO_DEVICE
    {1231, 0,            "the network cannot be reached", "ネットワークに接続できません。"},  // ERROR_NETWORK_UNREACHABLE
    {1921, ELOOP,        "Too many levels of symbolic links", {}},  // ERROR_CANT_RESOLVE_FILENAME
};
// clang-format on

}  // namespace

SystemWords windows_error_words(unsigned long code) {
    for (const Row& row : kRows) {
        if (row.code != code) continue;
        return SystemWords{std::string(row.english),
                           row.same_as_errno ? errno_japanese(row.same_as_errno) : std::string(row.japanese)};
    }
    std::string english = "Windows error " + std::to_string(code);
    return SystemWords{english, unnamed_error_japanese(english)};
}

}  // namespace parubo::os
