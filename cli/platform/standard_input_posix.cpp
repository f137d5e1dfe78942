/*
 * Looks at descriptor 0 through its status and open flags, so no input is consumed by asking.
 */
#include "standard_input.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace parubo::cli {

std::optional<std::string> standard_input_problem() {
    struct stat st {};
    if (::fstat(STDIN_FILENO, &st) != 0) {
        if (errno == EBADF) return "standard input is closed";
        return "cannot read standard input: " + std::generic_category().message(errno);
    }
    if (S_ISDIR(st.st_mode)) return "standard input is a folder";
    const int flags = ::fcntl(STDIN_FILENO, F_GETFL);
    // The access mode is a multi-bit field, so it is masked and compared whole; a failed F_GETFL
    // is not reported.
    if (flags >= 0 && (flags & O_ACCMODE) == O_WRONLY) return "standard input is not open for reading";
    return std::nullopt;
}

}  // namespace parubo::cli
