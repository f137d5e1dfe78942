/*
 * Judges descriptor 0 by a single status call that consumes no input; any failure of it counts as
 * closed.
 */
#include "standard_input.h"

#include <io.h>
#include <sys/stat.h>
#include <sys/types.h>

namespace parubo::cli {

std::optional<std::string> standard_input_problem() {
    struct _stat64 st {};
    if (::_fstat64(0, &st) != 0) return "standard input is closed";
    if ((st.st_mode & _S_IFMT) == _S_IFDIR) return "standard input is a folder";
    return std::nullopt;
}

}  // namespace parubo::cli
