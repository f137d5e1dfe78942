/*
 * Reports why descriptor 0 cannot supply input, using status calls that read nothing; the Windows
 * or POSIX checks are chosen at compile time.
 */
#include "standard_input.h"

#include <cerrno>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>
#include <sys/types.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace parubo::cli {

std::optional<std::string> standard_input_problem() {
#ifdef _WIN32
    struct _stat64 st {};
    // Any failure counts as closed here, whereas the POSIX branch keeps that wording for EBADF.
    if (::_fstat64(0, &st) != 0) return "standard input is closed";
    if ((st.st_mode & _S_IFMT) == _S_IFDIR) return "standard input is a folder";
#else
    struct stat st {};
    if (::fstat(STDIN_FILENO, &st) != 0) {
        if (errno == EBADF) return "standard input is closed";
        return "cannot read standard input: " + std::generic_category().message(errno);
    }
    if (S_ISDIR(st.st_mode)) return "standard input is a folder";
    const int flags = ::fcntl(STDIN_FILENO, F_GETFL);
    // Read-only and read-write both pass; if F_GETFL fails, flags is negative and the input is
    // accepted.
    if (flags >= 0 && (flags & O_ACCMODE) == O_WRONLY) return "standard input is not open for reading";
#endif
    return std::nullopt;
}

}  // namespace parubo::cli
